#include "compiler/picture_decoder.h"

#include <gtest/gtest.h>

#include <QThread>
#include <QtGlobal>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tiny_jpeg.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;

std::vector<unsigned char> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::atomic<int> g_warnings_passed_on{0};
void CountWarning(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& /*message*/) {
  ++g_warnings_passed_on;
}

// The editor makes a test on a thread of its own while its window goes on
// logging: that window's messages are no picture's damage, and still reach
// where they went before.
TEST(PictureDecoderTest, AnotherThreadsMessagesAreNotThePicturesComplaints) {
  // As in the editor, whose application object comes first: Qt takes the
  // first thread that asks for its thread data as its main one, and were
  // that the worker, this thread's data would be held at exit only where
  // the leak check does not look.
  (void)QThread::currentThread();
  const QtMessageHandler before = qInstallMessageHandler(CountWarning);
  std::atomic<bool> decoding{true};
  std::atomic<int> complained{0};
  std::thread decoder([&] {
    for (int i = 0; i < 300; ++i) {
      if (DecodeWithQt(fixtures::TinyJpeg()).problem) {
        ++complained;
      }
    }
    decoding = false;
  });
  int logged = 0;
  while (decoding || logged < 50) {
    qWarning("the window says something");
    ++logged;
  }
  decoder.join();
  EXPECT_EQ(complained, 0);
  EXPECT_EQ(g_warnings_passed_on, logged);
  EXPECT_EQ(qInstallMessageHandler(before), &CountWarning);
}

TEST(PictureDecoderTest, DecodesTheTestsTinyPicture) {
  const PictureFacts facts = DecodeWithQt(fixtures::TinyJpeg());
  EXPECT_FALSE(facts.problem) << *facts.problem;
  EXPECT_EQ(facts.width, 8);
  EXPECT_EQ(facts.height, 8);
}

// Every picture the project ships or builds in must show in the window.
TEST(PictureDecoderTest, DecodesEveryPictureOfTheProjectsBanks) {
  const fs::path source = MARVOLIN_SOURCE_DIR;
  int pictures = 0;
  for (const char* folder : {"bank/shipped", "bank/example", "tests/compiler"}) {
    for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
      if (entry.path().extension() != ".jpg") {
        continue;
      }
      ++pictures;
      const PictureFacts facts = DecodeWithQt(FileBytes(entry.path()));
      EXPECT_FALSE(facts.problem) << entry.path() << ": " << *facts.problem;
      EXPECT_GT(facts.width, 0) << entry.path();
      EXPECT_LE(facts.width, kMaxPictureSide) << entry.path();
      EXPECT_LE(facts.height, kMaxPictureSide) << entry.path();
    }
  }
  EXPECT_GE(pictures, 20);
}

// The size comes from the frame header, so a huge picture costs no memory.
TEST(PictureDecoderTest, GivesTheSizeOfAHugePictureWithoutDecodingIt) {
  const PictureFacts facts = DecodeWithQt(fixtures::TinyJpegClaiming(30000, 40000));
  EXPECT_FALSE(facts.problem) << *facts.problem;
  EXPECT_EQ(facts.width, 30000);
  EXPECT_EQ(facts.height, 40000);
}

}  // namespace
}  // namespace marvolin
