/*
 * Tests the XDG autostart entry of the program: where the entry file lives, how a program path is
 * written into its Exec= value so that a desktop session starts exactly that file, and how an
 * entry already there is kept, repaired or switched back on. The fixture points XDG_CONFIG_HOME at
 * a new temporary folder for each test. ExecArguments is a parser that belongs to the test and
 * checks each written value independently of the library's DesktopExecArguments. One test launches
 * the entry through gio, and another checks that an installed program is started through its
 * command on the PATH.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <cstring>
#include <sstream>

#include "platform/autostart.h"
#include "platform/file_util.h"
#include "tests/support/test_support.h"

using namespace platform;
using testing_support::MakeTempDir;
using testing_support::ReadFileBytes;
using testing_support::ScopedEnv;
using testing_support::WriteFileBytes;

namespace {

// The arguments of the "Exec=" key of an entry, read as a desktop session
// reads them: first the string value's escapes, then the quoting and the
// "%%" field code.
std::vector<std::string> ExecArguments(const std::string& entry) {
    // Every line starting with "Exec=" overwrites raw, so the last one in the whole text wins,
    // whatever group it is in; written entries hold only one.
    std::istringstream lines(entry);
    std::string line, raw;
    bool found = false;
    while (std::getline(lines, line)) {
        if (line.rfind("Exec=", 0) == 0) {
            raw = line.substr(5);
            found = true;
        }
    }
    EXPECT_TRUE(found) << entry;
    std::string value;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 == raw.size()) {
            value += raw[i];
            continue;
        }
        char e = raw[++i];
        switch (e) {
            case 's':
                value += ' ';
                break;
            case 'n':
                value += '\n';
                break;
            case 't':
                value += '\t';
                break;
            case 'r':
                value += '\r';
                break;
            case '\\':
                value += '\\';
                break;
            default:
                ADD_FAILURE() << "unknown escape \\" << e;
        }
    }
    // Second pass: the decoded value is split on spaces outside double quotes. "%%" yields one
    // '%', and any other '%' is counted as a field code and fails, since written entries must
    // carry none.
    std::vector<std::string> args;
    std::string current;
    bool quoted = false, started = false;
    for (size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        if (c == '%') {
            EXPECT_TRUE(i + 1 < value.size() && value[i + 1] == '%') << "field code in " << value;
            current += '%';
            started = true;
            ++i;
        } else if (quoted) {
            if (c == '\\' && i + 1 < value.size() && std::strchr("\"`$\\", value[i + 1])) {
                current += value[++i];
            } else {
                EXPECT_NE(c, '\\') << "lone backslash inside quotes in " << value;
                if (c == '"')
                    quoted = false;
                else
                    current += c;
            }
        } else if (c == ' ') {
            // started, not current being non-empty, decides whether an argument exists, so ""
            // gives one empty argument while a run of spaces gives none.
            if (started) args.push_back(current);
            current.clear();
            started = false;
        } else if (c == '"') {
            quoted = started = true;
        } else {
            // Outside quotes every reserved character fails, so written entries must quote each
            // one.
            EXPECT_EQ(std::strchr("\t\n'\\><~|&;$*?#`()", c), nullptr)
                << "reserved character outside quotes in " << value;
            current += c;
            started = true;
        }
    }
    EXPECT_FALSE(quoted) << "unterminated quote in " << value;
    if (started) args.push_back(current);
    return args;
}

class Autostart : public ::testing::Test {
protected:
    // Members are initialised in declaration order: the folder exists before env points
    // XDG_CONFIG_HOME at it, and entry is the path the library is expected to use.
    std::string config = MakeTempDir("xdgconfig");
    ScopedEnv env{"XDG_CONFIG_HOME", config};
    std::string entry = config + "/autostart/Mnemorion.desktop";
};

}  // namespace

TEST_F(Autostart, EntryLiesInTheConfigFolderOrTheHomeOne) {
    EXPECT_EQ(AutostartEntryPath(), entry);
    std::string home = MakeTempDir("home");
    ScopedEnv homeEnv("HOME", home);
    // An empty or relative XDG_CONFIG_HOME is ignored, and the entry falls back to HOME/.config.
    for (const char* notAbsolute : {"", "relative/config"}) {
        ScopedEnv relative("XDG_CONFIG_HOME", notAbsolute);
        EXPECT_EQ(AutostartEntryPath(), home + "/.config/autostart/Mnemorion.desktop");
    }
}

TEST_F(Autostart, WrittenEntryStartsExactlyTheProgram) {
    // Each path needs a different kind of escaping or quoting: spaces, quotes, shell characters,
    // backslashes, tabs and line breaks, spaces at the edges, percent signs and non-ASCII names.
    // Each must come back as exactly the one program argument.
    const std::string programs[] = {
        "/opt/not-installed/lib/mnemorion/mnemorion",
        "/home/a b/My Programs/mnemorion",
        "/opt/it's \"quoted\"/mnemorion",
        "/opt/$HOME/100% sure/mne`ls`morion",
        "/opt/back\\slash/\\\\two/mnemorion",
        "/opt/tab\there/line\nbreak/mnemorion",
        "/opt/ leading and trailing /mnemorion ",
        "/opt/%f %U %%/mnemorion",
        "/opt/Мнемо рион/программа",
    };
    for (const std::string& program : programs) {
        SCOPED_TRACE(program);
        // Each path starts with no entry, so the rules for keeping an existing entry do not come
        // into play here.
        ASSERT_TRUE(DeleteAutostartEntry());
        EXPECT_FALSE(AutostartEntryExists());
        std::string error;
        ASSERT_TRUE(WriteAutostartEntry(program, &error)) << error;
        EXPECT_TRUE(AutostartEntryExists());
        EXPECT_TRUE(AutostartEntryEnabled());
        std::string text = ReadFileBytes(entry);
        EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
        EXPECT_NE(text.find("\nType=Application\n"), std::string::npos);
        // One line per key: no raw line break or carriage return in a value.
        EXPECT_EQ(text.find('\r'), std::string::npos);
        // A path holding "%" goes through "env": sessions built on GLib look
        // the program up under the value's own spelling, where it reads "%%".
        const std::vector<std::string> expected = program.find('%') == std::string::npos
                                                      ? std::vector<std::string>{program}
                                                      : std::vector<std::string>{"env", program};
        EXPECT_EQ(ExecArguments(text), expected);
        // Adding 6 skips "\nExec=", and the substring ends at that line's end, so the library's
        // own parser gets the bare value and must agree with the test's parser.
        const size_t value = text.find("\nExec=") + 6;
        EXPECT_EQ(DesktopExecArguments(text.substr(value, text.find('\n', value) - value)),
                  expected);
        EXPECT_NE(text.find("\nIcon=org.example.mnemorion\n"), std::string::npos);
    }
    // "env" would take a path holding "=" for a variable: no entry, a reason.
    ASSERT_TRUE(DeleteAutostartEntry());
    std::string error;
    EXPECT_FALSE(WriteAutostartEntry("/opt/a=b/100%/mnemorion", &error));
    // The refusal is reported with the same message as an unwritable folder.
    EXPECT_NE(error.find("Unable to write to " + entry), std::string::npos) << error;
    EXPECT_FALSE(AutostartEntryExists());
}

// Unlike ExecArguments, the library parser drops field codes such as %U and %f and also accepts
// single quotes. Example: the C string "\"/a b/c\\\\\\\\d\\\\\"e\"" is "/a b/c\\\\d\\"e" in the
// file, becomes "/a b/c\\d\"e" after the string escapes, and the quoting rules then give /a
// b/c\d"e.
TEST(DesktopExec, ArgumentsAreThoseASessionStarts) {
    const struct {
        const char* value;
        std::vector<std::string> arguments;
    } cases[] = {
        {"mnemorion", {"mnemorion"}},
        {"  mnemorion  --old  ", {"mnemorion", "--old"}},
        {"sh -c \"sleep 30; exec mnemorion\"", {"sh", "-c", "sleep 30; exec mnemorion"}},
        {"sh -c 'sleep 30; exec mnemorion'", {"sh", "-c", "sleep 30; exec mnemorion"}},
        {"\"/a b/c\\\\\\\\d\\\\\"e\"", {"/a b/c\\d\"e"}},
        {"env \"/opt/100%% sure/m\" %U %f", {"env", "/opt/100% sure/m"}},
        {"a\\sb", {"a", "b"}},
        {"\"\"", {""}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const auto arguments = DesktopExecArguments(c.value);
        ASSERT_TRUE(arguments.has_value()) << c.value;
        EXPECT_EQ(*arguments, c.arguments) << c.value;
    }
    // An unterminated double or single quote gives no value at all rather than a partial argument
    // list.
    for (const char* open : {"\"/opt/mnemorion", "sh -c 'sleep 30"})
        EXPECT_FALSE(DesktopExecArguments(open).has_value()) << open;
}

TEST_F(Autostart, ExistingEntryIsLeftAsTheLearnerMadeItUnlessItsProgramIsGone) {
    ASSERT_EQ(::mkdir((config + "/autostart").c_str(), 0755), 0);
    // No "mnemorion" on the PATH; commands of the learner's by their paths.
    ScopedEnv path("PATH", MakeTempDir("emptypath"));
    const std::string program = "/opt/not-installed/lib/mnemorion/mnemorion";
    // This is the exact Exec line the writer produces for program; the expected results below are
    // built from it.
    const std::string exec = "Exec=" + DesktopExecValue(program) + "\n";
    // Another copy of this program: a binary of its name elsewhere; and a
    // wrapper script of that name.
    const std::string copies = MakeTempDir("copies");
    ASSERT_EQ(::mkdir((copies + "/old").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((copies + "/wrapper").c_str(), 0755), 0);
    // old/mnemorion is a real executable of this program's name, and that entry is replaced;
    // wrapper/mnemorion is a shell script of the same name, and that entry is kept.
    WriteFileBytes(copies + "/old/mnemorion", ReadFileBytes("/bin/true"));
    ASSERT_EQ(::chmod((copies + "/old/mnemorion").c_str(), 0755), 0);
    WriteFileBytes(copies + "/wrapper/mnemorion", "#!/bin/sh\nsleep 30\nexec mnemorion\n");
    ASSERT_EQ(::chmod((copies + "/wrapper/mnemorion").c_str(), 0755), 0);
    const std::string wrapper = "Exec=/bin/sh -c \"sleep 30; exec mnemorion\"\n";
    struct Case {
        const char* what;
        std::string before, after;
    };
    // Expected results: a replaced Exec line ends in "\n" even among CRLF lines, a missing Icon is
    // added right after it, an icon of the learner's is kept, an entry without Exec is written
    // anew, and Hidden or X-GNOME-Autostart-enabled are removed from [Desktop Entry] only.
    const Case cases[] = {
        {"the learner's own entry for this program stays as it is",
         "[Desktop Entry]\nName=Mine\n" + exec + "X-Delay=5\n",
         "[Desktop Entry]\nName=Mine\n" + exec + "X-Delay=5\n"},
        {"a missing program is replaced, the rest kept, the missing icon added",
         "[Desktop Entry]\r\nType=Application\r\nExec=\"/old/place/mnemorion\"\r\nX-Delay=5\r\n"
         "[Desktop Action New]\r\nExec=other\r\n",
         "[Desktop Entry]\r\nType=Application\r\n" + exec +
             "Icon=org.example.mnemorion\nX-Delay=5\r\n[Desktop Action New]\r\nExec=other\r\n"},
        {"a command the PATH lacks is missing; an icon of the learner's is kept",
         "[Desktop Entry]\nIcon=mine\nExec=mnemorion --old", "[Desktop Entry]\nIcon=mine\n" + exec},
        {"another copy of this program is replaced",
         "[Desktop Entry]\nExec=" + DesktopExecValue(copies + "/old/mnemorion") + "\n",
         "[Desktop Entry]\n" + exec + "Icon=org.example.mnemorion\n"},
        {"a command that cannot be read starts nothing", "[Desktop Entry]\nExec=\"/opt/mnemorion\n",
         "[Desktop Entry]\n" + exec + "Icon=org.example.mnemorion\n"},
        {"an entry without a command is written anew", "[Desktop Entry]\nName=Broken\n",
         "[Desktop Entry]\nType=Application\nName=Mnemorion\n" + exec +
             "Icon=org.example.mnemorion\nTerminal=false\n"},
        // The learner's own commands.
        {"a shell wrapper", "[Desktop Entry]\n" + wrapper, "[Desktop Entry]\n" + wrapper},
        {"a wrapper script of this program's name",
         "[Desktop Entry]\nExec=" + copies + "/wrapper/mnemorion\n",
         "[Desktop Entry]\nExec=" + copies + "/wrapper/mnemorion\n"},
        {"env with a variable", "[Desktop Entry]\nExec=/usr/bin/env LANG=C /old/place/mnemorion\n",
         "[Desktop Entry]\nExec=/usr/bin/env LANG=C /old/place/mnemorion\n"},
        // Switched off by the desktop: on again, nothing else changed.
        {"hidden", "[Desktop Entry]\nHidden=true\n" + exec + "[Other]\nHidden=true\n",
         "[Desktop Entry]\n" + exec + "[Other]\nHidden=true\n"},
        {"disabled",
         "[Desktop Entry]\n" + exec + "X-GNOME-Autostart-enabled = false \nHidden=false\n",
         "[Desktop Entry]\n" + exec + "Hidden=false\n"},
        {"a disabled wrapper",
         "[Desktop Entry]\n" + wrapper + "X-GNOME-Autostart-enabled=0\nHidden=1\n",
         "[Desktop Entry]\n" + wrapper},
    };
    // Each case starts from its own bytes in the entry file, and the result is compared byte for
    // byte and must be enabled afterwards.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(entry, c.before);
        EXPECT_TRUE(AutostartEntryExists());
        std::string error;
        ASSERT_TRUE(WriteAutostartEntry(program, &error)) << error;
        EXPECT_EQ(ReadFileBytes(entry), c.after);
        EXPECT_TRUE(AutostartEntryEnabled());
    }

    EXPECT_TRUE(DeleteAutostartEntry());
    EXPECT_FALSE(AutostartEntryExists());
    // Deleting an entry that does not exist still reports success.
    EXPECT_TRUE(DeleteAutostartEntry());  // nothing left to remove
    // No temporary file stays behind after a write.
    ASSERT_TRUE(WriteAutostartEntry("/opt/not-installed/bin/mnemorion"));
    // Only the entry file may remain, with hidden files included, so a temporary file left by the
    // write would show up here.
    EXPECT_EQ(QDir(QString::fromStdString(config + "/autostart"))
                  .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Mnemorion.desktop"});
}

// Only Hidden (true or 1) and X-GNOME-Autostart-enabled (false or 0) inside [Desktop Entry] switch
// the entry off; spaces around '=' and a CR line end still count.
TEST_F(Autostart, EntrySwitchedOffByTheDesktopIsOff) {
    const std::string exec = "Exec=" + DesktopExecValue("/opt/mnemorion") + "\n";
    const struct {
        std::string text;
        bool enabled;
    } cases[] = {
        {"[Desktop Entry]\n" + exec, true},
        {"[Desktop Entry]\n" + exec + "Hidden=true\n", false},
        {"[Desktop Entry]\n" + exec + "Hidden = 1\r\n", false},
        {"[Desktop Entry]\n" + exec + "Hidden=false\n", true},
        {"[Desktop Entry]\n" + exec + "X-GNOME-Autostart-enabled=false\n", false},
        {"[Desktop Entry]\n" + exec + "X-GNOME-Autostart-enabled=0\n", false},
        {"[Desktop Entry]\n" + exec + "X-GNOME-Autostart-enabled=true\n", true},
        // Only the main group counts, and only these keys.
        {"[Desktop Entry]\n" + exec + "[Desktop Action X]\nHidden=true\n", true},
        {"[Desktop Entry]\n" + exec + "#Hidden=true\nNoDisplay=true\nHidden[de]=true\n", true},
    };
    // Checked before the autostart folder exists: no entry means not enabled.
    EXPECT_FALSE(AutostartEntryEnabled());  // none
    ASSERT_EQ(::mkdir((config + "/autostart").c_str(), 0755), 0);
    for (const auto& c : cases) {
        WriteFileBytes(entry, c.text);
        EXPECT_EQ(AutostartEntryEnabled(), c.enabled) << c.text;
    }
}

// Written entries as a desktop session built on GLib starts them ("gio
// launch" reads an entry as such a session does), for programs in folders
// whose names need every kind of quoting. The program is a small script
// that records how it was started.
TEST_F(Autostart, GioLaunchesTheWrittenEntry) {
    const QString gio = QStandardPaths::findExecutable("gio");
    if (gio.isEmpty()) GTEST_SKIP() << "gio is missing (libglib2.0-bin)";
    const std::string root = MakeTempDir("gio");
    // The first name needs every kind of shell quoting; the second holds '%' and strings that look
    // like field codes.
    for (const std::string name : {"a b 'c' \"d\" $HOME `e` f\\g", "100% sure %f %%U"}) {
        SCOPED_TRACE(name);
        const std::string folder = root + "/" + name;
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        const std::string program = folder + "/mnemorion";
        // The script writes "$0|$#" to a .part file and then renames it, so the marker only
        // appears once it is complete and the poll below never reads half of it.
        WriteFileBytes(program,
                       "#!/bin/sh\nprintf '%s|%s' \"$0\" \"$#\" > \"$MN_TEST_MARKER.part\"\n"
                       "mv \"$MN_TEST_MARKER.part\" \"$MN_TEST_MARKER\"\n");
        ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
        ASSERT_TRUE(DeleteAutostartEntry());
        std::string error;
        ASSERT_TRUE(WriteAutostartEntry(program, &error)) << error;

        const std::string marker = root + "/started";
        ::unlink(marker.c_str());
        QProcess launch;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("MN_TEST_MARKER", QString::fromStdString(marker));
        environment.remove("DBUS_SESSION_BUS_ADDRESS");
        environment.remove("DISPLAY");
        launch.setProcessEnvironment(environment);
        launch.start(gio, {"launch", QString::fromStdString(entry)});
        ASSERT_TRUE(launch.waitForFinished(20000));
        EXPECT_EQ(launch.exitCode(), 0) << launch.readAllStandardError().toStdString();
        // The program runs on its own after gio has ended.
        for (int i = 0; i < 200 && !FileExists(marker); ++i) ::usleep(50 * 1000);
        // $0 must be the exact program path and $# must be 0: the session started the program
        // alone, with no extra arguments.
        EXPECT_EQ(ReadFileBytes(marker), program + "|0");
    }
}

TEST_F(Autostart, InstalledProgramIsStartedByItsCommand) {
    // <prefix>/lib/mnemorion/mnemorion and the command <prefix>/bin/mnemorion
    // leading to it, as "cmake --install" and the package lay them out.
    const std::string prefix = MakeTempDir("prefix");
    // The command is a relative link from prefix/bin to the program in prefix/lib/mnemorion.
    const std::string program = prefix + "/lib/mnemorion/mnemorion";
    const std::string command = prefix + "/bin/mnemorion";
    ASSERT_EQ(::mkdir((prefix + "/lib").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((prefix + "/lib/mnemorion").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((prefix + "/bin").c_str(), 0755), 0);
    WriteFileBytes(program, "#!/bin/sh\n");
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    ASSERT_EQ(::symlink("../lib/mnemorion/mnemorion", command.c_str()), 0);
    const std::string elsewhere = MakeTempDir("elsewhere");

    {
        ScopedEnv path("PATH", elsewhere + ":" + prefix + "/bin:/usr/bin:/bin");
        // elsewhere comes first on the PATH but holds no mnemorion, so the search reaches
        // prefix/bin, and the Exec value is just the bare command name.
        EXPECT_EQ(AutostartExecValue(program), "mnemorion");
        ASSERT_TRUE(WriteAutostartEntry(program));
        EXPECT_EQ(ExecArguments(ReadFileBytes(entry)), std::vector<std::string>{"mnemorion"});
        EXPECT_NE(ReadFileBytes(entry).find("\nIcon=org.example.mnemorion\n"), std::string::npos);
    }
    // The command's folder is not searched: the command by its path.
    ScopedEnv path("PATH", elsewhere);
    // With prefix/bin off the PATH, the command is written by its full path instead.
    EXPECT_EQ(AutostartExecValue(program), DesktopExecValue(command));
    // Another program of the same name first on the PATH.
    WriteFileBytes(elsewhere + "/mnemorion", "#!/bin/sh\n");
    ASSERT_EQ(::chmod((elsewhere + "/mnemorion").c_str(), 0755), 0);
    {
        ScopedEnv both("PATH", elsewhere + ":" + prefix + "/bin");
        // A different mnemorion earlier on the PATH would be found first by the bare name, so the
        // command's full path is used.
        EXPECT_EQ(AutostartExecValue(program), DesktopExecValue(command));
    }
    // Not installed: a command leading elsewhere, no command, a program
    // folder without a prefix above it.
    ASSERT_EQ(::unlink(command.c_str()), 0);
    // A command that leads to another file does not count as this program's, so the program's own
    // path is written.
    ASSERT_EQ(::symlink((elsewhere + "/mnemorion").c_str(), command.c_str()), 0);
    EXPECT_EQ(AutostartExecValue(program), DesktopExecValue(program));
    ASSERT_EQ(::unlink(command.c_str()), 0);
    EXPECT_EQ(AutostartExecValue(program), DesktopExecValue(program));
    // A program directly under / has no prefix above it, so its own path is used.
    EXPECT_EQ(AutostartExecValue("/mnemorion"), DesktopExecValue("/mnemorion"));
}

TEST_F(Autostart, UnwritableFolderIsReported) {
    // A file where the autostart folder should be (even root cannot write
    // through it).
    WriteFileBytes(config + "/autostart", "not a folder");
    std::string error;
    // The file in the way makes the write fail, and the error names the entry path.
    EXPECT_FALSE(WriteAutostartEntry("/opt/not-installed/bin/mnemorion", &error));
    EXPECT_NE(error.find("Unable to write to " + entry), std::string::npos) << error;
    EXPECT_FALSE(AutostartEntryExists());
}

TEST(ExecutablePath, NamesTheRunningProgram) {
    std::string path = ExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(FileExists(path));
    // ProgramFolder is the executable's path up to and including its last '/'.
    EXPECT_EQ(ProgramFolder(), path.substr(0, path.find_last_of('/') + 1));
}
