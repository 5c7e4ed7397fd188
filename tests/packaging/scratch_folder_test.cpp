// make's scratch folder holds the test's answers: only its user may read it,
// and it goes when make ends, also by Ctrl+C or a kill.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "packaging/output_files.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;

TEST(ScratchFolder, OnlyItsUserMayEnterIt) {
  fs::path kept;
  {
    const ScratchFolder scratch;
    kept = scratch.path();
    EXPECT_EQ(fs::status(scratch.path()).permissions() & fs::perms::all, fs::perms::owner_all);
  }
  EXPECT_FALSE(fs::exists(kept));
}

// A run that made its folder, a few levels deep and many files wide as make
// fills it, stopped by the signal while it waits.
void StoppedRun(int ready) {
  const ScratchFolder scratch;
  fs::create_directories(scratch.path() / "root/usr/share/doc/marvolin-t");
  std::ofstream(scratch.path() / "root/usr/share/doc/marvolin-t/changelog.gz") << "x";
  fs::create_directories(scratch.path() / "bank/images");
  for (int k = 0; k < 300; ++k) {
    std::ofstream(scratch.path() / "bank/images" / ("q" + std::to_string(k) + "-answers.jpg")) << k;
  }
  const std::string path = scratch.path().string();
  if (::write(ready, path.data(), path.size()) != static_cast<ssize_t>(path.size())) {
    ::_exit(3);
  }
  ::close(ready);
  for (;;) {
    ::pause();
  }
}

TEST(ScratchFolder, GoesWhenTheRunIsStopped) {
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t run = ::fork();
    ASSERT_GE(run, 0);
    if (run == 0) {
      ::close(ready[0]);
      StoppedRun(ready[1]);
    }
    ::close(ready[1]);
    std::string path;
    char buffer[256];
    for (ssize_t got = 0; (got = ::read(ready[0], buffer, sizeof buffer)) > 0;) {
      path.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(ready[0]);
    ASSERT_FALSE(path.empty());
    ASSERT_TRUE(fs::exists(path));
    ASSERT_EQ(::kill(run, signal), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(run, &status, 0), run);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_FALSE(fs::exists(path));
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
}

}  // namespace
}  // namespace marvolin
