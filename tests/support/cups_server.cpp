/*
 * Starts a private cupsd for a test and talks to it. The constructor checks for the programs it
 * needs, makes a temporary folder, and writes the server's configuration, one printers.conf entry
 * per queue and one PPD per queue. It then spawns cupsd in the foreground and waits for its socket
 * to accept connections. Any failure along the way lands in failure_ and leaves the object
 * standing. Afterwards, command runs client tools against the socket, completedJobs and
 * waitForCompletedJobs read and watch the error log, and stop, which the destructor also calls,
 * ends the server before the folder is removed.
 */
#include "cups_server.h"
#include "file_events.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawn, so cupsd and the command tools inherit the test's own environment.
extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The programs the server needs, each with the Debian package that brings it.
const struct {
    const char* path;
    const char* package;
} needed[] = {
    {"/usr/sbin/cupsd", "cups-daemon"},
    {"/usr/lib/cups/filter/gziptoany", "cups-core-drivers"},
    {"/usr/sbin/cupsreject", "cups-client"},
    {"/usr/sbin/lpadmin", "cups-client"},
};

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Raw jobs and PDF documents both go to the device as they come; the page sizes are the reports'.
std::string ppd() {
    // The make and model fills Product, ModelName and the nicknames; page sizes are in points, so
    // Letter's 612 by 792 is 8.5 by 11 inches at 72 per inch.
    const std::string name = CupsServer::MakeAndModel;
    return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
           "*LanguageEncoding: ISOLatin1\n*PCFileName: \"LKTEST.PPD\"\n*Manufacturer: \"Larkspan\"\n"
           "*Product: \"(" +
           name + ")\"\n*ModelName: \"" + name + "\"\n*ShortNickName: \"" + name + "\"\n*NickName: \"" +
           name +
           "\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: False\n"
           "*DefaultColorSpace: Gray\n*FileSystem: False\n*Throughput: \"1\"\n"
           "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
           "*cupsFilter: \"application/vnd.cups-raw 0 gziptoany\"\n"
           "*cupsFilter: \"application/pdf 0 gziptoany\"\n"
           "*OpenUI *PageSize/Page Size: PickOne\n*DefaultPageSize: Letter\n"
           "*PageSize Letter/Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
           "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
           "*PageSize A5/A5: \"<</PageSize[420 595]>>setpagedevice\"\n*CloseUI: *PageSize\n"
           "*DefaultImageableArea: Letter\n*ImageableArea Letter/Letter: \"0 0 612 792\"\n"
           "*ImageableArea A4/A4: \"0 0 595 842\"\n*ImageableArea A5/A5: \"0 0 420 595\"\n"
           "*DefaultPaperDimension: Letter\n*PaperDimension Letter/Letter: \"612 792\"\n"
           "*PaperDimension A4/A4: \"595 842\"\n*PaperDimension A5/A5: \"420 595\"\n";
}

// True when something is listening on the Unix socket; the connection is closed at once, so a
// probe leaves no client behind, and the path copy stops one byte short so the zeroed address
// keeps its terminator.
bool accepting(const std::string& socketPath) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

// Starts a program with its output appended to `output`; 0 when it cannot be started.
pid_t spawn(const std::string& program, const std::vector<std::string>& arguments, const fs::path& output) {
    // The program path is argv[0], and the list must end with nullptr; the pointers stay valid
    // only while `program` and `arguments` live, which covers the posix_spawn call.
    std::vector<const char*> argv{program.c_str()};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in order: the output file first becomes descriptor 1, and only then is it
    // duplicated onto 2, so standard output and standard error both append to it.
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    // pid is reset to 0 on failure so that callers can use it as the success flag.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char* const*>(argv.data()),
                    environ) != 0)
        pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

} // namespace

// A file that cannot be opened gives an empty string rather than an error, so log() still works
// before cupsd has written anything.
std::string readWholeFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every missing program is collected before returning, so one failure message names all of them
// with their packages.
CupsServer::CupsServer(const std::vector<std::string>& queues) {
    for (const auto& program : needed)
        if (access(program.path, X_OK) != 0)
            failure_ += std::string(program.path) + " is missing (Debian package " + program.package + ")\n";
    if (!failure_.empty()) return;

    // mkdtemp replaces the X's in place with a unique suffix and creates the folder owner-only,
    // which the permissions below widen.
    char pattern[] = "/tmp/lk-cups-XXXXXX";
    folder_ = mkdtemp(pattern);
    // As root, the server runs its filters as another user, who must reach the files.
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    // These subfolders are the roots that cups-files.conf names; cupsd is not asked to create
    // them.
    for (const char* sub : {"conf/ppd", "spool", "cache", "state", "tmp", "log", "out"})
        fs::create_directories(folder_ / sub);
    const std::string root = folder_.string();
    // Only the test's own socket, where every request is allowed.
    writeFile(folder_ / "conf/cupsd.conf", "Listen " + address() +
                                               "\nBrowsing No\nWebInterface No\nLogLevel info\n"
                                               "DefaultAuthType None\n"
                                               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                               "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                               "  </Limit>\n</Policy>\n");
    writeFile(folder_ / "conf/cups-files.conf",
              "FileDevice Yes\nServerRoot " + root + "/conf\nRequestRoot " + root + "/spool\nCacheDir " +
                  root + "/cache\nStateDir " + root + "/state\nTempDir " + root + "/tmp\nErrorLog " + root +
                  "/log/error_log\nAccessLog " + root + "/log/access_log\nPageLog " + root +
                  "/log/page_log\nPrintcap " + root +
                  "/printcap\nServerBin /usr/lib/cups\n"
                  "DataDir /usr/share/cups\n");
    std::string printers;
    for (const std::string& queue : queues) {
        printers += "<Printer " + queue + ">\nInfo Larkspan test queue\nMakeModel " + MakeAndModel +
                    "\nDeviceURI file://" + device(queue).string() +
                    "\nState Idle\nAccepting Yes\n</Printer>\n";
        writeFile(folder_ / "conf/ppd" / (queue + ".ppd"), ppd());
    }
    writeFile(folder_ / "conf/printers.conf", printers);

    // -f keeps cupsd in the foreground, so the spawned pid is the server itself, and waitpid and
    // SIGTERM reach it.
    server_ = spawn("/usr/sbin/cupsd",
                    {"-f", "-c", root + "/conf/cupsd.conf", "-s", root + "/conf/cups-files.conf"},
                    folder_ / "log/cupsd.out");
    // Up to half the test's time for the server to listen, which it logs; it may also give up, and its log
    // says why.
    waitForFileChanges(
        {folder_, folder_ / "log"},
        [&] {
            // A cupsd that has already exited is reaped and forgotten, which ends the wait early
            // instead of polling a dead socket.
            if (server_ && waitpid(server_, nullptr, WNOHANG) == server_) server_ = 0;
            return !server_ || accepting(address());
        },
        30s);
    // Checked again after the wait, because a timeout returns with the server alive but not
    // listening; that server is left to the destructor's stop.
    if (!server_ || !accepting(address())) failure_ = "cupsd did not start:\n" + log();
}

CupsServer::~CupsServer() {
    stop();
    if (!folder_.empty()) fs::remove_all(folder_);
}

// SIGTERM, then a blocking reap; zeroing server_ makes a second call, such as the destructor's
// after an explicit stop, do nothing.
void CupsServer::stop() {
    if (!server_) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
    server_ = 0;
}

// Counts each "Job completed." in the whole error log; searching again from at + 1 moves past each
// match, so a log with two such lines gives 2.
int CupsServer::completedJobs() const {
    const std::string text = readWholeFile(folder_ / "log/error_log");
    int jobs = 0;
    for (size_t at = text.find("Job completed."); at != std::string::npos;
         at = text.find("Job completed.", at + 1))
        ++jobs;
    return jobs;
}

// The count is the total since the server started, not the jobs finished after this call.
bool CupsServer::waitForCompletedJobs(int count) const {
    return waitForFileChanges(
        {folder_ / "log"}, [&] { return completedJobs() >= count; }, 30s);
}

// "-h address" comes before the caller's arguments so that the tool addresses this server; a tool
// that cannot start, is killed, or exits non-zero gives false.
bool CupsServer::command(const std::string& program, const std::vector<std::string>& arguments) const {
    std::vector<std::string> all{"-h", address()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const pid_t pid = spawn(program, all, folder_ / "log/commands.out");
    int status = 0;
    return pid && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The order is cupsd's own output, then its error log, then the command tools' output.
std::string CupsServer::log() const {
    return readWholeFile(folder_ / "log/cupsd.out") + readWholeFile(folder_ / "log/error_log") +
           readWholeFile(folder_ / "log/commands.out");
}
