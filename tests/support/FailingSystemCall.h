#pragma once

namespace elevator {

// Makes every later call of the system call `number` (SYS_flock...) in this process fail with
// `error`, as the kernel itself would answer it, through a seccomp filter that cannot be taken
// back: for a child process only. False when the filter could not be installed.
bool FailSystemCall(long number, int error);

}  // namespace elevator
