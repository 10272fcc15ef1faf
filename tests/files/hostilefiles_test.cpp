// Every reader and every writer of the program's files against what a hostile
// user or a damaged folder puts in a file's place: FIFOs, folders, devices
// and symbolic links. Nothing may wait forever, nothing that is not a regular
// file is replaced, and a link is saved through to the file it names.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

#include "core/textfile.h"
#include "files/boxfile.h"
#include "files/elementfile.h"
#include "files/settingsfile.h"
#include "support/tempdir.h"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

/// Runs `act` on another thread and fails the test when it has not returned
/// after ten seconds. A reader stuck opening the FIFO `fifo` is then let go by
/// opening and closing the FIFO's other end, so the test ends either way.
template <typename F>
auto finishesInTime(const std::string& fifo, F act) {
    auto done = std::async(std::launch::async, act);
    if (done.wait_for(10s) == std::future_status::timeout) {
        ADD_FAILURE() << "still waiting after 10 s";
        while (done.wait_for(100ms) == std::future_status::timeout) {
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    return done.get();
}

bool isFifo(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

/// Binds a Unix domain socket at `path`.
void makeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

/// True when the tests run as root. A writer that failed to refuse a device
/// would then replace the system's own /dev/zero or /dev/null, so the cases
/// with devices only run for other users (for whom the system refuses).
bool asRoot() {
    return ::geteuid() == 0;
}

/// What stands in a file's place. `make` puts it at `path` inside `dir`.
struct Hostile {
    const char* name;
    void (*make)(const TempDir& dir, const std::string& path);
    int readError;  // the error number a reader reports
    bool device = false;
};

const Hostile kHostile[] = {
    {"FIFO", [](const TempDir&, const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     75},
    {"folder", [](const TempDir&, const std::string& p) { fs::create_directory(p); }, 75},
    {"link to a FIFO",
     [](const TempDir& dir, const std::string& p) {
         ASSERT_EQ(::mkfifo(dir.file("rör").c_str(), 0600), 0);
         fs::create_symlink("rör", p);
     },
     75},
    {"socket", [](const TempDir&, const std::string& p) { makeSocket(p); }, 75},
    {"link to a socket",
     [](const TempDir& dir, const std::string& p) {
         makeSocket(dir.file("uttag"));
         fs::create_symlink("uttag", p);
     },
     75},
    {"link to a device",
     [](const TempDir&, const std::string& p) { fs::create_symlink("/dev/zero", p); }, 75, true},
    {"link to nothing",
     [](const TempDir&, const std::string& p) { fs::create_symlink("saknas", p); }, 53},
    {"loop of links",
     [](const TempDir& dir, const std::string& p) {
         fs::create_symlink("b", p);
         fs::create_symlink(fs::path(p).filename(), dir.file("b"));
     },
     75},
};

/// A reader of the program's files: the error number it reports for the file,
/// 0 for "could not be read" where it gives no number, nothing when it read
/// the file.
struct Reader {
    const char* name;
    std::function<std::optional<int>(const std::string&)> read;
};

const Reader kReaders[] = {
    {"element file",
     [](const std::string& p) -> std::optional<int> {
         const auto r = readElementFile(p);
         return r.ok() ? std::nullopt : std::optional(r.error.number);
     }},
    {"box file",
     [](const std::string& p) -> std::optional<int> {
         Design d;
         d.elemModel = "före";
         const auto r = readBoxFile(p, d);
         EXPECT_EQ(d.elemModel, "före") << "the design is left as it was";
         return r.ok() ? std::nullopt : std::optional(r.error.number);
     }},
    {"kavelo.ini",
     [](const std::string& p) -> std::optional<int> {
         Design d;
         applyCreationValues(d);
         const auto r = readSettings(p, d);
         if (r.source == SettingsSource::File) {
             return std::nullopt;
         }
         EXPECT_EQ(d.elemModel, "Dynaudio 30W54") << "the factory design";
         return r.error->number;
     }},
    {"calc.ini",
     [](const std::string& p) -> std::optional<int> {
         if (readCalcPath(p) != defaultCalcPath()) {
             return std::nullopt;
         }
         return 0;
     }},
    {"mapp.ini",
     [](const std::string& p) -> std::optional<int> {
         if (readElementFolder(p)) {
             return std::nullopt;
         }
         return 0;
     }},
};

TEST(HostileFilesTest, ReadersNeverWaitAndReadOnlyFiles) {
    for (const Hostile& h : kHostile) {
        if (h.device && asRoot()) {
            continue;
        }
        for (const Reader& r : kReaders) {
            SCOPED_TRACE(std::string(h.name) + " as " + r.name);
            TempDir dir;
            const std::string path = dir.file("fil");
            h.make(dir, path);
            const std::string fifo = isFifo(path) ? path : dir.file("rör");
            const auto status = fs::symlink_status(path).type();
            const auto error = finishesInTime(fifo, [&] { return r.read(path); });
            ASSERT_TRUE(error.has_value()) << "cannot be read";
            if (*error != 0) {
                EXPECT_EQ(*error, h.readError);
            }
            EXPECT_EQ(fs::symlink_status(path).type(), status) << "is left as it was";
        }
    }
}

/// A writer of the program's files.
struct Writer {
    const char* name;
    std::function<SaveResult(const std::string&)> write;
};

Design aDesign() {
    Design d;
    applyCreationValues(d);
    applyFactoryDesign(d);
    return d;
}

const Writer kWriters[] = {
    {"element file", [](const std::string& p) { return writeElementFile(p, ElementRecord{}); }},
    {"box file", [](const std::string& p) { return writeBoxFile(aDesign(), p); }},
    {"kavelo.ini", [](const std::string& p) { return writeSettings(p, aDesign()); }},
    {"calc.ini", [](const std::string& p) { return writeCalcPath(p, "/usr/bin"); }},
    {"mapp.ini", [](const std::string& p) { return writeElementFolder(p, "/hem"); }},
    {"report",
     [](const std::string& p) { return exportDesignText(p, aDesign(), "", 2025y / 1 / 2); }},
    {"picture", [](const std::string& p) { return writeFileBytes(p, "\x89PNG"); }},
};

TEST(HostileFilesTest, WritersReplaceOnlyRegularFiles) {
    for (const Writer& w : kWriters) {
        // Objects that are no regular files are refused and left as they are.
        for (const Hostile& h : kHostile) {
            if (std::string(h.name) == "link to nothing" || (h.device && asRoot())) {
                continue;  // a save creates the file a link names: below
            }
            SCOPED_TRACE(std::string(w.name) + " onto a " + h.name);
            TempDir dir;
            const std::string path = dir.file("fil");
            h.make(dir, path);
            const std::size_t entries = dir.entryCount();
            const SaveResult saved = finishesInTime(dir.file("rör"), [&] { return w.write(path); });
            ASSERT_FALSE(saved.ok());
            EXPECT_EQ(saved.error->number, 75);
            if (std::string(h.name) != "loop of links") {
                EXPECT_EQ(saved.refusal.value_or(""),
                          path + " är ingen vanlig fil och skrivs inte över.");
            }
            EXPECT_TRUE(fs::is_symlink(path) || fs::is_fifo(path) || fs::is_directory(path) ||
                        fs::is_socket(path));
            EXPECT_EQ(dir.entryCount(), entries) << "nothing is added";
        }
        SCOPED_TRACE(w.name);
        if (!asRoot()) {
            // A device is refused before anything is tried.
            const SaveResult saved = w.write("/dev/null");
            EXPECT_EQ(saved.refusal.value_or(""),
                      "/dev/null är ingen vanlig fil och skrivs inte över.");
            EXPECT_TRUE(fs::is_character_file("/dev/null"));
        }
        {
            // A link, or a chain of links, is saved through to the file it
            // finally names: the links stay, the file is replaced in its own
            // folder and keeps its permissions.
            TempDir dir;
            fs::create_directory(dir.file("riktig"));
            const std::string real = dir.file("riktig/fil");
            writeBytes(real, "gammal");
            ::chmod(real.c_str(), 0604);
            fs::create_symlink("riktig/fil", dir.file("länk1"));
            fs::create_symlink(dir.file("länk1"), dir.file("länk2"));
            ASSERT_TRUE(w.write(dir.file("länk2")).ok());
            EXPECT_TRUE(fs::is_symlink(dir.file("länk1")));
            EXPECT_TRUE(fs::is_symlink(dir.file("länk2")));
            EXPECT_NE(readBytes(real), "gammal");
            EXPECT_EQ(fs::status(real).permissions(), fs::perms(0604));
            EXPECT_EQ(dir.entryCount(), 3u);
            EXPECT_EQ(
                std::distance(fs::directory_iterator(dir.file("riktig")), fs::directory_iterator()),
                1);
        }
        {
            // A link to a file that does not exist yet creates that file.
            TempDir dir;
            fs::create_symlink("ny", dir.file("länk"));
            ASSERT_TRUE(w.write(dir.file("länk")).ok());
            EXPECT_TRUE(fs::is_symlink(dir.file("länk")));
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.file("ny"))));
        }
    }
}

}  // namespace
}  // namespace kavelo
