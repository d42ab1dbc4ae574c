// Runs a check as a user without root's rights. Root reads and writes every
// file, so a check of what an unreadable file or a read-only folder does
// would mean nothing when the suite runs as root, as it does on build
// machines. There the check runs in a forked child that has given up root
// for nobody; its failures are printed as they happen and make its status.
#pragma once

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace vocora::testing {

inline constexpr uid_t NobodyId = 65534;

template <typename Check>
void AsUnprivilegedUser(Check check)
{
    if (::geteuid() != 0) {
        check();
        return;
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0) {
            std::fprintf(stderr, "could not become an unprivileged user\n");
            ::_exit(2);
        }
        check();
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the check failed as an unprivileged user (see above); wait status " << status;
}

}  // namespace vocora::testing
