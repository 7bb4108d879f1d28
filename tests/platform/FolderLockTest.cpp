#include <gtest/gtest.h>

#include "platform/FolderLock.h"
#include "support/TempFolder.h"

namespace elevator {
namespace {

// Two opens of one folder exclude each other even within one process, as two runs do.
TEST(FolderLockTest, OneHolderAtATimeAndTheNextOnceItIsGone) {
    TempFolder folder;
    {
        const FolderLock first(folder.Path());
        EXPECT_EQ(first.GetOutcome(), FolderLock::Outcome::Held);
        const FolderLock second(folder.Path());
        EXPECT_EQ(second.GetOutcome(), FolderLock::Outcome::HeldElsewhere);
    }
    const FolderLock next(folder.Path());
    EXPECT_EQ(next.GetOutcome(), FolderLock::Outcome::Held);
    EXPECT_EQ(FolderLock(folder.Path() / "missing").GetOutcome(), FolderLock::Outcome::Unavailable);
}

}  // namespace
}  // namespace elevator
