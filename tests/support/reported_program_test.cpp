// What a started program reports reaches the test's output, and a program that ends at once still has its
// leaks checked in a sanitizer build.
#include "tests/support/reported_program.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;

TEST(ReportedProgram, ItsStandardErrorIsShownWithTheTestsOutput) {
    QTemporaryDir dir;
    QFile script(dir.filePath("report.sh"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("echo 'a report of the program' >&2\nexit 3\n");
    script.close();
    ::testing::internal::CaptureStderr();
    int code = 0;
    {
        ReportedProgram program("/bin/sh", QProcessEnvironment::systemEnvironment());
        program.start(script.fileName());
        code = program.exitCode();
    }
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("a report of the program"));
    EXPECT_EQ(code, 3);
}

TEST(ExitAtOnce, ALeakBeforeItFailsTheProgramInASanitizerBuild) {
    ::testing::internal::CaptureStderr();
    int code = 0;
    {
        ReportedProgram program(LEAK_THEN_EXIT, QProcessEnvironment::systemEnvironment());
        program.start({});
        code = program.exitCode();
    }
    const std::string output = ::testing::internal::GetCapturedStderr();
#ifdef __SANITIZE_ADDRESS__
    EXPECT_THAT(output, HasSubstr("LeakSanitizer"));
    EXPECT_NE(code, 0);
#else
    EXPECT_EQ(code, 0) << output;
#endif
}

} // namespace
