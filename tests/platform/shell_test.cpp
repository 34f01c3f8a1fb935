// Opening the help guide in the desktop's browser: when xdg-open is started,
// and how its end comes back. Every program here is a small script in a
// folder of the test's own, which is the whole PATH.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>
#include <optional>

#include "platform/file_util.h"
#include "platform/shell.h"
#include "tests/support/test_support.h"

using namespace platform;
using testing_support::MakeTempDir;
using testing_support::ReadFileBytes;
using testing_support::ScopedEnv;
using testing_support::WriteFileBytes;

namespace {

class ShellBrowseTest : public ::testing::Test {
protected:
    void SetUp() override { WriteFileBytes(page, "<html></html>"); }

    // A program of the PATH: a shell script running body.
    void Program(const std::string& name, const std::string& body) {
        const std::string file = bin + "/" + name;
        WriteFileBytes(file, "#!/bin/sh\n" + body + "\n");
        ASSERT_EQ(::chmod(file.c_str(), 0755), 0);
    }
    // An xdg-open that notes its argument and ends with status.
    void Opener(int status) {
        Program("xdg-open", "echo \"$1\" >\"" + bin + "/opened\"; exit " + std::to_string(status));
    }
    // Browses the page; when the opener was started, waits for its end and
    // keeps what came back in ended.
    int Browse() {
        ended.reset();
        int result = ShellBrowse(QString::fromStdString(page), [this](bool ok) { ended = ok; });
        QDeadlineTimer deadline(30000);
        while (result == kShellOk && !ended && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return result;
    }

    std::string bin = MakeTempDir("bin");
    std::string page = MakeTempDir("guide") + "/help.html";
    ScopedEnv path{"PATH", bin};
    ScopedEnv browser{"BROWSER", ""};
    std::optional<bool> ended;
};

}  // namespace

TEST_F(ShellBrowseTest, NoOpenerOrNoGraphicalBrowserFailsAtOnce) {
    // No xdg-open at all.
    EXPECT_EQ(Browse(), kShellFailed);
    // xdg-open, but nothing that shows a page in a window: it is not started.
    Opener(0);
    Program("xdg-mime", "exit 0");  // names no default application
    Program("lynx", "exit 0");      // a text-mode browser does not count
    EXPECT_EQ(Browse(), kShellFailed);
    EXPECT_FALSE(FileExists(bin + "/opened"));
    EXPECT_FALSE(ended.has_value());
    // A missing page is reported as such.
    EXPECT_EQ(ShellBrowse(QString::fromStdString(page + ".missing"), {}), kShellFileNotFound);
}

TEST_F(ShellBrowseTest, KnownBrowserStartsTheOpenerWithThePage) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"x-www-browser on the PATH", [this] { Program("x-www-browser", "exit 0"); }},
        {"a default application for web pages",
         [this] {
             Program("xdg-mime", "[ \"$*\" = \"query default text/html\" ] && echo firefox-esr.desktop");
         }},
        {"a browser the learner names", [] { ::setenv("BROWSER", "my-browser", 1); }},
    };
    for (const auto& [what, arrange] : cases) {
        SCOPED_TRACE(what);
        bin = MakeTempDir("bin");
        ScopedEnv casePath("PATH", bin);
        ScopedEnv caseBrowser("BROWSER", "");
        Opener(0);
        arrange();
        EXPECT_EQ(Browse(), kShellOk);
        EXPECT_EQ(ended, std::optional<bool>(true));
        EXPECT_EQ(ReadFileBytes(bin + "/opened"), "file://" + page + "\n");
    }
}

TEST_F(ShellBrowseTest, OpenerReportingAFailureComesBack) {
    Opener(4);  // xdg-open's "the action failed"
    Program("x-www-browser", "exit 0");
    EXPECT_EQ(Browse(), kShellOk);
    EXPECT_EQ(ended, std::optional<bool>(false));
}
