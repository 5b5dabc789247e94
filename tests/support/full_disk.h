// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace oathmark::testing {

// A full disk while it lives, without a file system of its own: the kernel refuses every
// write to a file past the given size, as it does when the disk is full (the signal it would
// send as well is ignored meanwhile).
class TFullDisk {
public:
    explicit TFullDisk(rlim_t bytesThatFit = 0)
    {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytesThatFit;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    TFullDisk(const TFullDisk &) = delete;
    TFullDisk &operator=(const TFullDisk &) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

} // namespace oathmark::testing
