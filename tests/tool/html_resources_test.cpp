// A question's HTML loads nothing it names: every way HTML has of pointing at
// a file, in every format that reads HTML. The file pointed at is a pipe made
// by the test, which a reader that opens it would wait on for ever; a watcher
// thread notices the opening and lets the reader go, so a fault fails the test
// instead of hanging it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "compiler/temp_folder.h"
#include "tool/formats/aiken/aiken_reader.h"
#include "tool/formats/gift/gift_reader.h"
#include "tool/formats/html_text.h"
#include "tool/formats/moodle_xml/moodle_xml_reader.h"
#include "tool/import_findings.h"

namespace marvolin {
namespace {

// Whether the read opened the pipe.
bool OpensThePipe(const std::string& pipe, const std::function<void()>& read) {
  std::atomic<bool> done = false;
  std::atomic<bool> opened = false;
  std::thread watcher([&] {
    while (!done) {
      // Opening the writing end without waiting succeeds only while a reader
      // has the pipe open.
      const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        opened = true;
        ::close(fd);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  read();
  done = true;
  watcher.join();
  return opened;
}

struct WayIn {
  const char* name;
  std::string html;  // with PATH for the pipe
};

struct Format {
  const char* name;
  std::function<ImportedQuestions(const std::string& html)> read;
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

TEST(HtmlResources, NothingAQuestionNamesIsLoaded) {
  const fixtures::TempFolder folder;
  const std::string pipe = (folder.path() / "pipe").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const GiftMarkup markup{ReadHtml, ReadMarkdown};
  const WayIn ways[] = {
      {"css import", "<style>@import \"PATH\";</style><p>Въпрос</p>"},
      {"css import of a file URL", "<style>@import \"file://PATH\";</style><p>Въпрос</p>"},
      {"css import by url()", "<style>@import url(PATH);</style><p>Въпрос</p>"},
      {"css url() in a rule", "<style>p { background-image: url(PATH) }</style><p>Въпрос</p>"},
      {"css url() in a style attribute", "<p style=\"background-image: url('PATH')\">Въпрос</p>"},
      {"link", "<p>Въпрос</p><link rel=\"stylesheet\" type=\"text/css\" href=\"PATH\">"},
      {"picture", "<p>Въпрос</p><img src=\"PATH\" width=\"10\" height=\"10\">"},
      {"picture without a size", "<p>Въпрос</p><img src=\"file://PATH\">"},
      {"table background", "<table background=\"PATH\"><tr><td>Въпрос</td></tr></table>"},
  };
  const Format formats[] = {
      {"GIFT",
       [&](const std::string& html) {
         return ReadGift("t.gift", "[html]" + Replaced(Replaced(html, "{", "\\{"), "}", "\\}") + "{=a ~b}", markup);
       }},
      {"Aiken",
       [&](const std::string& html) { return ReadAiken("t.txt", html + "\nA. a\nB. b\nANSWER: A\n", markup); }},
      {"Moodle XML",
       [&](const std::string& html) {
         return ReadMoodleXml("t.xml",
                              R"(<quiz><question type="multichoice"><questiontext format="html"><text><![CDATA[)" +
                                  html +
                                  "]]></text></questiontext><single>true</single>"
                                  "<answer fraction=\"100\"><text>a</text></answer>"
                                  "<answer fraction=\"0\"><text>b</text></answer></question></quiz>",
                              markup);
       }},
      {"Markdown in GIFT",
       [&](const std::string& /*html*/) {
         return ReadGift("t.gift", "[markdown]Въпрос![фигура](" + pipe + "){=a ~b}", markup);
       }},
  };
  for (const Format& format : formats) {
    for (const WayIn& way : ways) {
      SCOPED_TRACE(std::string(format.name) + ", " + way.name);
      ImportedQuestions read;
      EXPECT_FALSE(OpensThePipe(pipe, [&] { read = format.read(Replaced(way.html, "PATH", pipe)); }));
      ASSERT_EQ(read.questions.size(), 1U) << Error(read) << Printed(read);
      EXPECT_EQ(read.questions[0].entry.text, "Въпрос");
      EXPECT_TRUE(read.questions[0].entry.image.empty());
    }
  }
}

}  // namespace
}  // namespace marvolin
