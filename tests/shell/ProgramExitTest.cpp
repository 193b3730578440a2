// The program as a shell script runs it: its exit code and the one line it says on error,
// for outputs that cannot take the result and for platforms that cannot show a window.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome {
    int code;
    std::string said; // standard error
};

// Runs `<prefix> dorvex <arguments>` through the shell, which applies `redirections` to it;
// standard error is read back. The prefix sets the scene: "env -u DISPLAY", "faketime ...".
Outcome run(const std::string& prefix, const std::string& arguments, const std::string& redirections = "")
{
    // The tests' own platform is not the program's: it picks one as a desktop session would.
    // It speaks English, whatever the desktop running the tests speaks; a prefix may change that.
    const std::string command = "unset QT_QPA_PLATFORM LANGUAGE LC_MESSAGES LANG; export LC_ALL=C.UTF-8 "
                                "XDG_RUNTIME_DIR=\"$(mktemp -d)\"; "
        + prefix + " " DORVEX_PROGRAM " "
        + arguments + " 2>&1 >/dev/null " + redirections + " </dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string said;
    std::array<char, 4096> chunk {};
    for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;)
        said.append(chunk.data(), got);
    const int status = pclose(pipe);
    return { WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), said };
}

bool oneLine(const std::string& said)
{
    return !said.empty() && said.find('\n') == said.size() - 1;
}

TEST(ProgramExit, AnOutputThatCannotBeWrittenEndsWithThreeAndSaysWhy)
{
    const struct {
        const char* arguments;
        const char* redirections;
        const char* said;
    } cases[] = {
        { "--help", ">/dev/full", "dorvex: cannot write the help: No space left on device" },
        { "--version", ">/dev/full", "dorvex: cannot write the version: No space left on device" },
        { "--version", ">&-", "dorvex: cannot write the version: Bad file descriptor" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.arguments) + " " + c.redirections);
        const Outcome outcome = run("", c.arguments, c.redirections);
        EXPECT_EQ(outcome.code, 3);
        EXPECT_EQ(outcome.said, std::string(c.said) + "\n");
    }
    EXPECT_EQ(run("", "--version").code, 0);
}

TEST(ProgramExit, APlatformThatCannotShowAWindowEndsWithTwoInOneLine)
{
    const struct {
        const char* prefix;
        const char* arguments;
        const char* named; // what the line must name
    } cases[] = {
        { "", "-platform bogus", "'bogus'" },
        { "", "--platform=bogus", "'bogus'" },
        { "env QT_QPA_PLATFORM=bogus", "--pick", "'bogus'" },
        { "", "-platform linuxfb", "'linuxfb'" },
        { "", "-platform eglfs", "'eglfs'" },
        { "env -u DISPLAY WAYLAND_DISPLAY=dorvex-test-nothing-here", "--pick", "wayland" },
        { "env QT_QPA_PLATFORM=wayland", "--pick", "'wayland'" },
        { "env -u DISPLAY -u WAYLAND_DISPLAY", "", "DISPLAY" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + " " + c.arguments);
        const Outcome outcome = run(c.prefix, c.arguments);
        EXPECT_EQ(outcome.code, 2) << outcome.said;
        EXPECT_TRUE(oneLine(outcome.said)) << outcome.said;
        EXPECT_NE(outcome.said.find(c.named), std::string::npos) << outcome.said;
        EXPECT_NE(outcome.said.find("offscreen"), std::string::npos) << "it says what to do: " << outcome.said;
    }
}

TEST(ProgramExit, ABadValueIsRepeatedShortAndOnOneLine)
{
    const std::string huge(100 * 1024, 'x'); // an argument may have 128 KiB at most
    const std::string cases[] = { "--pick --date \"$(printf '2015\\n02\\033[31m14')\"", "--pick --format '%Ed|%OY'",
        "--bogus" + huge, "--pick --date " + huge, "--pick --title", "--pick --range --multiple", "--multiple" };
    for (const std::string& arguments : cases) {
        SCOPED_TRACE(arguments.substr(0, 40));
        const Outcome outcome = run("", arguments);
        EXPECT_EQ(outcome.code, 2);
        EXPECT_TRUE(oneLine(outcome.said)) << outcome.said;
        EXPECT_LT(outcome.said.size(), 200u) << outcome.said;
        EXPECT_EQ(outcome.said.find('\x1b'), std::string::npos) << "no control character reaches the terminal";
    }
}

TEST(ProgramExit, MessagesComeInTheUsersLanguageOrThatOfLocale)
{
    const struct {
        const char* prefix;
        const char* arguments;
        const char* said;
    } cases[] = {
        { "", "--bogus", "dorvex: Unknown option 'bogus'. Try 'dorvex --help'.\n" },
        { "LC_ALL=de_DE.UTF-8", "--bogus", "dorvex: Unbekannte Option 'bogus'. Siehe 'dorvex --help'.\n" },
        { "LANGUAGE=de:en", "--pick --date 2015-02-30", "dorvex: --date '2015-02-30' ist kein Datum" },
        { "", "--locale de_DE --pick --title", "dorvex: " }, // Qt's own message, in English
        { "", "--bogus --locale de", "dorvex: Unbekannte Option 'bogus'." },
        { "LC_ALL=ja_JP.UTF-8", "--bogus", "dorvex: 不明なオプション 'bogus' です。'dorvex --help' を参照してください。\n" },
        { "LC_ALL=fi_FI.UTF-8", "--bogus", "dorvex: Unknown option 'bogus'." }, // no catalog: English
        // The toolkit's geometry is refused for what it is, not as an unknown option.
        { "", "-geometry 300x200+10+10", "dorvex: '-geometry' is not supported: the windows keep their size and place themselves." },
        { "LC_ALL=de_DE.UTF-8", "--pick --qwindowgeometry=300x200",
            "dorvex: '-qwindowgeometry' wird nicht unterstützt: Die Fenster behalten ihre Größe und platzieren sich selbst." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + " " + c.arguments);
        const Outcome outcome = run(c.prefix[0] ? std::string("env ") + c.prefix : "", c.arguments);
        EXPECT_EQ(outcome.code, 2);
        EXPECT_EQ(outcome.said.rfind(c.said, 0), 0u) << outcome.said;
    }
}

TEST(ProgramExit, ALocaleTheCLibraryLacksEndsWithTwoAndSaysHowToGenerateIt)
{
    // LOCPATH names an empty folder: the C library looks there only, so it has no locale,
    // whatever the machine has generated. The user's own locale only warns.
    const struct {
        const char* prefix;
        const char* arguments;
        const char* said;
    } cases[] = {
        { "env LOCPATH=/nonexistent", "--pick -platform offscreen --locale en_GB",
            "dorvex: --locale 'en_GB' is not installed in the C library; generate it with 'sudo dpkg-reconfigure "
            "locales' or 'sudo localedef -i en_GB -f UTF-8 en_GB.UTF-8'." },
        { "env LOCPATH=/nonexistent LC_ALL=de_DE.UTF-8", "--locale de_AT.UTF-8 -platform offscreen",
            "dorvex: --locale 'de_AT.UTF-8' ist in der C-Bibliothek nicht installiert; erzeugen Sie es mit 'sudo "
            "dpkg-reconfigure locales' oder 'sudo localedef -i de_AT -f UTF-8 de_AT.UTF-8'." },
        // A window system that cannot start says its one line, and no warning about the locale.
        { "env LOCPATH=/nonexistent LC_ALL=de_AT.UTF-8 LANGUAGE=en", "--pick -platform bogus", "dorvex: " },
        { "env LOCPATH=/nonexistent LC_ALL=de_AT.UTF-8 LANGUAGE=en", "--pick -platform bogus --date 2026-04-03", "dorvex: " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + " " + c.arguments);
        const Outcome outcome = run(c.prefix, c.arguments);
        EXPECT_EQ(outcome.code, 2);
        EXPECT_TRUE(oneLine(outcome.said)) << outcome.said;
        EXPECT_EQ(outcome.said.rfind(c.said, 0), 0u) << outcome.said;
        EXPECT_EQ(outcome.said.find("printed day"), std::string::npos) << "no warning besides: " << outcome.said;
    }
}

TEST(ProgramExit, PickWithoutADateOnAClockOutsideTheCalendarEndsWithTwo)
{
    for (const char* clock : { "10001-01-01 12:00:00", "0999-06-01 12:00:00" }) {
        SCOPED_TRACE(clock);
        // faketime preloads its library ahead of a sanitizer's runtime, which then must not object.
        const Outcome outcome = run("ASAN_OPTIONS=verify_asan_link_order=0 faketime '" + std::string(clock) + "'",
            "--pick -platform offscreen");
        EXPECT_EQ(outcome.code, 2);
        EXPECT_TRUE(oneLine(outcome.said)) << outcome.said;
        EXPECT_NE(outcome.said.find("--date"), std::string::npos) << outcome.said;
    }
}

TEST(ProgramExit, ATimeoutEndsWithFiveAndWritesNothing)
{
    char folder[] = "/tmp/dorvex-timeout-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string written = std::string(folder) + "/out";
    const Outcome outcome = run("", "--calendar --timeout=1 -platform offscreen --date-format=%F", ">" + written);
    EXPECT_EQ(outcome.code, 5) << outcome.said;
    EXPECT_EQ(outcome.said, "") << "no line: the script learns it from the status";
    std::FILE* file = std::fopen(written.c_str(), "r");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fgetc(file), EOF) << "nothing on standard output";
    std::fclose(file);
    std::remove(written.c_str());
    rmdir(folder);
}

} // namespace

namespace {

TEST(ProgramExit, AMarksFileThatCannotBeReadEndsWithTwoAndOneLineNamingTheFileAndTheLineOrEvent)
{
    const std::string folder = testing::TempDir();
    const struct {
        const char* name;
        const char* text; // nullptr: no such file
        std::string said;
    } cases[] = {
        { "dorvex-missing.txt", nullptr, "'" + folder + "dorvex-missing.txt' cannot be read: No such file or directory." },
        { "dorvex-bad-line.txt", "2026-12-25 Christmas Day\n\n25.12.2026 Boxing Day\n",
            "'" + folder + "dorvex-bad-line.txt', line 3: '25.12.2026' is no date from 1000-01-01 to 9999-12-31; write it as "
                           "YYYY-MM-DD or YYYYMMDD." },
        { "dorvex-bad-event.ics",
            "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:1\r\nSUMMARY:Party\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
            "'" + folder + "dorvex-bad-event.ics', event 1 ('Party'): it has no start (DTSTART)." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder + c.name;
        if (c.text) {
            FILE* file = std::fopen(path.c_str(), "w");
            ASSERT_TRUE(file);
            std::fputs(c.text, file);
            std::fclose(file);
        }
        // Read before the display is looked for: no display is needed to hear of it.
        for (const char* mode : { "--pick --marks", "--marks" }) {
            const Outcome outcome = run("env -u DISPLAY -u WAYLAND_DISPLAY", std::string(mode) + " '" + path + "'");
            EXPECT_EQ(outcome.code, 2) << mode;
            EXPECT_EQ(outcome.said, "dorvex: " + c.said + "\n") << mode;
        }
        std::remove(path.c_str());
    }
}

} // namespace
