// Printer handlers of the loaded TFLingo.x32 against a real CUPS server that the test starts for itself
// (tests/support/cups_server.h), with one queue on a file device.
#include "test_host.h"
#include "tests/support/cups_server.h"
#include "tests/support/environment_guard.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace lingo::test {
namespace {

namespace fs = std::filesystem;

// The selectors the script is called with; the tests use them only through these names.
constexpr int32_t kGetDriverPort = 12;
constexpr int32_t kDriverInstalled = 13;
constexpr int32_t kDownload = 14;
// The make and model the test server gives its queue, used where a handler needs the exact driver
// name.
const char* const kDriver = CupsServer::MakeAndModel;
const char* const kQueue = "LarkspanQ";

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class CupsPrinters : public ::testing::Test {
protected:
    // One server, one environment and one loaded plugin serve the whole suite; CUPS_SERVER points
    // the plugin's CUPS calls at the test server.
    static void SetUpTestSuite() {
        server = std::make_unique<CupsServer>(std::vector<std::string>{kQueue});
        environment.emplace();
        environment->set("CUPS_SERVER", server->address());
        exports = loadPluginFile(LINGO_PLUGIN_FILE);
    }

    static void TearDownTestSuite() {
        server.reset();
        environment.reset();
    }

    // A server that failed to start fails each test with its message, instead of failing on every
    // call.
    void SetUp() override {
        ASSERT_TRUE(server->failure().empty()) << server->failure();
        ASSERT_TRUE(exports.getClassForm) << LINGO_PLUGIN_FILE << " does not load";
        // Each test gets a fresh host and script, released again in TearDown.
        host = std::make_unique<TestHost>(exports);
        script = host->createScript();
        ASSERT_NE(script, nullptr);
    }

    void TearDown() override {
        if (script) host->releaseScript(script);
    }

    static fs::path device() { return server->device(kQueue); }

    ScriptResult call(int32_t selector, const std::vector<HostArgument>& arguments) {
        return host->call(script, selector, arguments);
    }

    static inline std::unique_ptr<CupsServer> server;
    static inline PluginExports exports{};
    static inline std::optional<EnvironmentGuard> environment;
    std::unique_ptr<TestHost> host;
    LkInterfaceObject* script = nullptr;
};

TEST_F(CupsPrinters, QueuesGiveTheDriversAndTheirPorts) {
    // The driver name matches regardless of case, and the port is a file URI of the queue's device
    // file.
    EXPECT_EQ(call(kGetDriverPort, {std::string("larkspan TEST printer")}).text,
              "file://" + device().string());
    EXPECT_EQ(call(kGetDriverPort, {std::string("Canon")}).text, "error: 5");
    EXPECT_EQ(call(kDriverInstalled, {std::string("LARKSPAN TEST PRINTER")}).text, "true");
    EXPECT_EQ(call(kDriverInstalled, {std::string("Canon")}).text, "false");
}

TEST_F(CupsPrinters, ADownloadArrivesWhole) {
    const fs::path source = server->folder() / "font.bin";
    // 3 << 20 is 3,145,728 bytes, filled with a byte pattern that varies along the file, so a
    // lost, repeated or shifted chunk changes the bytes that arrive.
    std::string content(3u << 20, '\0');
    for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>((i * 2654435761u) >> 24);
    writeFile(source, content);
    const int jobs = server->completedJobs();
    const ScriptResult result = call(kDownload, {std::string(kDriver), source.string()});
    EXPECT_EQ(result.kind, ScriptResult::Kind::Integer);
    EXPECT_EQ(result.integer, 0);
    // The device file is read only after the server's completed-job count has risen by one.
    ASSERT_TRUE(server->waitForCompletedJobs(jobs + 1)) << server->log();
    const std::string arrived = readWholeFile(device());
    EXPECT_EQ(arrived.size(), content.size());
    EXPECT_TRUE(arrived == content);
}

TEST_F(CupsPrinters, AFailedDownloadSendsNothing) {
    const fs::path source = server->folder() / "font.bin";
    writeFile(source, "bytes");
    // With the device file gone, whatever appears in it afterwards comes from jobs sent after this
    // point.
    fs::remove(device());
    const int jobs = server->completedJobs();
    // The download needs the exact driver name: the lowercase form fails here with 5, although the
    // installed check above ignores case.
    EXPECT_EQ(call(kDownload, {std::string("larkspan test printer"), source.string()}).integer, 5);
    EXPECT_EQ(call(kDownload, {std::string(kDriver), (server->folder() / "missing.bin").string()}).integer,
              6);
    // The queue prints in order: once a good job sent afterwards is done, a job of the failed downloads
    // would have been done before it.
    EXPECT_EQ(call(kDownload, {std::string(kDriver), source.string()}).integer, 0);
    ASSERT_TRUE(server->waitForCompletedJobs(jobs + 1)) << server->log();
    // Exactly one job completed, so neither failed download queued anything.
    EXPECT_EQ(server->completedJobs(), jobs + 1);
    EXPECT_EQ(readWholeFile(device()), "bytes");
}

TEST_F(CupsPrinters, AServerThatCannotBeReachedIsReported) {
    EnvironmentGuard unreachable;
    // This guard's change of CUPS_SERVER holds for this test only; the suite's value comes back
    // when the guard goes.
    unreachable.set("CUPS_SERVER", (server->folder() / "nothing.sock").string());
    // An unreachable server gives each handler its own code: 3 as port text, 1722 as installed
    // text, and 3 as the download result.
    EXPECT_EQ(call(kGetDriverPort, {std::string(kDriver)}).text, "error: 3");
    EXPECT_EQ(call(kDriverInstalled, {std::string(kDriver)}).text, "error: 1722");
    EXPECT_EQ(
        call(kDownload, {std::string(kDriver), (server->folder() / "conf/cupsd.conf").string()}).integer, 3);
}

} // namespace
} // namespace lingo::test
