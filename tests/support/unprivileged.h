#pragma once
// Runs part of a test as an ordinary user. The tests may run as root, whom
// file permissions do not stop; while an Unprivileged object lives, the
// process acts as the user "nobody" (its effective user and group, no
// supplementary groups) and afterwards as before. A test run by an ordinary
// user already is one and changes nothing.
//
// Files the test makes for it must be open to that user: a TempDir's folder
// is opened with openToAll().

#include <grp.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace kavelo::testing {

class Unprivileged {
public:
    static constexpr uid_t kNobody = 65534;

    Unprivileged() {
        if (::geteuid() != 0) {
            return;  // an ordinary user already
        }
        egid_ = ::getegid();
        groups_.resize(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
        if (::getgroups(static_cast<int>(groups_.size()), groups_.data()) < 0 ||
            ::setgroups(0, nullptr) != 0 || ::setegid(kNobody) != 0) {
            why_ = "the test runs as root and cannot become an ordinary user";
            restore();
            return;
        }
        if (::seteuid(kNobody) != 0) {
            why_ = "the test runs as root and cannot take an ordinary user's id";
            restore();
            return;
        }
        dropped_ = true;
    }
    ~Unprivileged() {
        if (dropped_) {
            restore();
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

    /// False when the test cannot act as an ordinary user; why() says why.
    bool ok() const { return why_.empty(); }
    const std::string& why() const { return why_; }

    /// Opens a folder to every user, so that the ordinary user may work in it.
    static void openToAll(const std::filesystem::path& folder) {
        std::filesystem::permissions(folder, std::filesystem::perms::all);
    }

private:
    void restore() {
        (void)::seteuid(0);
        (void)::setegid(egid_);
        (void)::setgroups(groups_.size(), groups_.data());
        // Changing the effective user makes the process undumpable.
        (void)::prctl(PR_SET_DUMPABLE, 1);
    }

    gid_t egid_ = 0;
    std::vector<gid_t> groups_;
    std::string why_;
    bool dropped_ = false;
};

}  // namespace kavelo::testing
