/*
 * Points the process's standard error at /dev/null, keeping a duplicate of the old descriptor that
 * the destructor puts back.
 */
#include "engine/system/quiet_terminal.h"

#include <fcntl.h>
#include <unistd.h>

namespace vf {

QuietTerminal::QuietTerminal() : terminal_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietTerminal::~QuietTerminal() {
    dup2(terminal_, STDERR_FILENO);
    close(terminal_);
}

}  // namespace vf
