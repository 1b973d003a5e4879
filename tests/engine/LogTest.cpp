#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/Files.h"
#include "engine/Log.h"
#include "support/TestEngine.h"

namespace {

// A game killed right after it wrote a line (no exit, no flush of its own) still has the line
// in its log file.
TEST(Log, ALineIsInTheFileWhenTheGameIsKilledRightAfter) {
    testing_support::ScratchDir dir;
    const auto file = dir.path() / "smokestack.log";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(20);  // never outlive a parent that went away
        eng::log::setEchoInfo(false);
        eng::log::openFile(file);
        eng::log::info("Launch Count 3");
        eng::log::error("an error line");
        eng::log::info("last words");
        char done = 1;
        if (::write(ready[1], &done, 1) != 1) _exit(2);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char done = 0;
    ASSERT_EQ(::read(ready[0], &done, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(eng::files::readAllText(file),
              "[info] Launch Count 3\n[error] an error line\n[info] last words\n");
}

// Past its cap the file moves aside as ".1", replacing the older one; reopening the file
// counts what it already holds.
TEST(Log, TheFileStaysWithinItsCap) {
    testing_support::ScratchDir dir;
    const auto file = dir.path() / "smokestack.log";
    const std::string older = file.string() + ".1";
    eng::log::openFile(file, 100);
    const std::string line(40, 'x');  // 47 bytes with the tag and the line end
    eng::log::info(line + "1");
    eng::log::info(line + "2");
    eng::log::closeFile();
    eng::log::openFile(file, 100);
    eng::log::info(line + "3");  // would make 144 bytes
    EXPECT_EQ(eng::files::readAllText(older), "[info] " + line + "1\n[info] " + line + "2\n");
    EXPECT_EQ(eng::files::readAllText(file), "[info] " + line + "3\n");
    for (int i = 0; i < 10; ++i)
        eng::log::info(line);
    eng::log::closeFile();
    EXPECT_LE(std::filesystem::file_size(file), 100u);
    EXPECT_LE(std::filesystem::file_size(older), 100u);
}

}  // namespace
