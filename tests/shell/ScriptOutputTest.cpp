/*
 * Checks that a script's output is either written whole or refused with the system's own reason,
 * using real descriptors that fail in different ways, and that a value repeated in a message stays
 * short and on one line.
 */
#include "core/IException.h"
#include "core/MessageText.h"
#include "shell/ScriptOutput.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// Nothing when `text` was written whole; else the reason the IException gives.
std::optional<std::string> whyNotWritten(const ScriptOutput& output, std::string_view text)
{
    try {
        output.write(text);
    } catch (const IException& why) {
        return why.text();
    }
    return std::nullopt;
}

TEST(ScriptOutput, AWriteIsWholeOrSaysWhyNot)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    EXPECT_EQ(whyNotWritten(ScriptOutput(ends[1]), "20261216\n"), std::nullopt);
    char read[16] {};
    // Eight digits and the newline make 9 bytes; the zeroed array ends them, so the next line can
    // compare a C string.
    EXPECT_EQ(::read(ends[0], read, sizeof read), 9);
    EXPECT_STREQ(read, "20261216\n");

    close(ends[0]); // nobody reads any more: with SIGPIPE ignored, the write fails
    // By default SIGPIPE would end the test process before write could report anything; the
    // previous handler is put back below.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    EXPECT_EQ(whyNotWritten(ScriptOutput(ends[1]), "20261216\n"), "Broken pipe");
    std::signal(SIGPIPE, previous);
    close(ends[1]);

    const int full = open("/dev/full", O_WRONLY);
    ASSERT_NE(full, -1);
    EXPECT_EQ(whyNotWritten(ScriptOutput(full), "x"), "No space left on device");
    close(full);

    const int null = open("/dev/null", O_WRONLY);
    // The null device would accept the byte, so the refusal comes from the second argument alone.
    EXPECT_EQ(whyNotWritten(ScriptOutput(null, true), "x"), "Bad file descriptor") << "it stands in for a closed output";
    close(null);
}

TEST(MessageText, AValueIsQuotedOnOneShortLine)
{
    EXPECT_EQ(quotedForMessage("2015-02-14"), "'2015-02-14'");
    EXPECT_EQ(quotedForMessage("a\nb\tc\x1b[31m\x7f"), "'a\\nb\\tc\\x1B[31m\\x7F'");
    // 60 of the 100 characters are kept, then three dots inside the quotes.
    EXPECT_EQ(quotedForMessage(std::string(100, 'x')), "'" + std::string(60, 'x') + "...'");
    // "é" is two bytes: a cut between them keeps the character whole.
    EXPECT_EQ(quotedForMessage(std::string(59, 'x') + "\xC3\xA9z"), "'" + std::string(59, 'x') + "\xC3\xA9...'");
    EXPECT_EQ(quotedForMessage("caf\xE9"), "'caf\xE9'") << "other bytes pass as they are";
}

} // namespace
