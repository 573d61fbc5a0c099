#pragma once

// Plain C++ so that the 32-bit plug-in tests use it too.
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

// A CUPS server of a test's own: cupsd with its configuration, spool, logs and listening socket under a
// temporary folder, touching nothing of the machine's own CUPS, with queues whose device is a file of
// the test. Each queue takes raw jobs and PDF documents and writes them to its file as they come, so a
// printed job can be read back. Runs as root or as any other user; stopped when it goes.
class CupsServer {
public:
    // Every queue's make and model, which the plug-in calls its driver.
    static constexpr const char* MakeAndModel = "Larkspan Test Printer";

    explicit CupsServer(const std::vector<std::string>& queues);
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;
    ~CupsServer();

    // Why the server is not running (a missing program names its Debian package); empty while it runs.
    const std::string& failure() const { return failure_; }
    // What CUPS_SERVER names for the clients of this server: its socket.
    std::string address() const { return (folder_ / "cups.sock").string(); }
    // The file that a queue's device writes, each job anew.
    std::filesystem::path device(const std::string& queue) const {
        return folder_ / "out" / (queue + ".prn");
    }
    const std::filesystem::path& folder() const { return folder_; }

    // The jobs that the server has finished so far, as its log tells.
    int completedJobs() const;
    // Whether the server finishes `count` jobs in all within the test's time.
    bool waitForCompletedJobs(int count) const;
    // Runs a CUPS command program (cupsreject, lpadmin, ...) on this server with its arguments; whether
    // it succeeded.
    bool command(const std::string& program, const std::vector<std::string>& arguments) const;
    // The server's output and its error log, for a failure's message.
    std::string log() const;
    // Ends the server, as a machine's print server may go away; the folder stays until the object goes.
    void stop();

private:
    std::filesystem::path folder_;
    pid_t server_ = 0;
    std::string failure_;
};

// The whole content of a file; empty when it cannot be read.
std::string readWholeFile(const std::filesystem::path& path);
