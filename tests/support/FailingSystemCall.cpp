/*
 * Builds a small seccomp program that answers one system call with an error and lets the others
 * through, then installs it.
 */
#include "support/FailingSystemCall.h"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>

#include <cstddef>
#include <cstdint>

namespace elevator {

namespace {

#if defined(__x86_64__)
constexpr std::uint32_t NativeArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t NativeArchitecture = AUDIT_ARCH_AARCH64;
#else
#error "the native seccomp architecture of this machine is not named here"
#endif

}  // namespace

bool FailSystemCall(long number, int error) {
    // Call numbers differ between architectures, so the architecture is compared first. The jump
    // counts are instructions to skip: 3 from the first comparison and 1 from the second both land
    // on the final ALLOW.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, NativeArchitecture, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(number), 0, 1),
        BPF_STMT(BPF_RET | BPF_K,
                 SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{static_cast<unsigned short>(sizeof program / sizeof program[0]),
                            program};
    // Without no_new_privs the kernel refuses a filter from an unprivileged process, so it is set
    // first.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

}  // namespace elevator
