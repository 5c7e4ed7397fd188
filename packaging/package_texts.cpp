#include "packaging/package_texts.h"

#include <array>
#include <vector>

#include "text/utf8.h"

namespace marvolin {
namespace {

// The byte offset where character number `count` starts, or npos when the
// text is shorter.
std::size_t CharacterOffset(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. For "аб", four bytes
    // long, count 1 gives 2 and count 2 gives npos: a text of exactly count characters has no
    // character number count.
    if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
      if (seen == count) {
        return i;
      }
      ++seen;
    }
  }
  return std::string_view::npos;
}

// The result is a view into the given text and lives no longer than it does.
std::string_view Strip(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text; otherwise "&" would be found again in its own
  // "&amp;" without end. An empty from would never finish either.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string Xml(std::string_view text) {
  // The ampersand goes first, or the "&lt;" made from "<" would turn into "&amp;lt;".
  return Replaced(Replaced(Replaced(std::string(text), "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

// Safe for roff: a backslash is \e, a hyphen \-, and no line starts with a
// control character.
std::string Roff(std::string_view text) {
  // Backslashes go first, since the hyphen's replacement brings in a backslash of its own: "a-b"
  // becomes "a\-b".
  std::string roff = Replaced(Replaced(std::string(text), "\\", "\\e"), "-", "\\-");
  if (!roff.empty() && (roff[0] == '.' || roff[0] == '\'')) {
    // \& prints nothing but takes the first place, so roff does not read the text as a request.
    roff.insert(0, "\\&");
  }
  return roff;
}

}  // namespace

std::string UtcDate(std::time_t date, const char* format) {
  // UTC, so that the computer's time zone does not change the text.
  std::tm utc{};
#ifdef _WIN32
  // The two functions take their arguments in opposite order.
  gmtime_s(&utc, &date);
#else
  gmtime_r(&date, &utc);
#endif
  std::array<char, 64> text{};
  // Day and month names in English, as Debian's changelog wants them,
  // whatever the language of the teacher's computer.
  static constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::string pattern = format;
  // Done before strftime, which would use the locale's names. The names hold no percent sign, so
  // strftime copies them as they are. Date 0 with "%a, %d %b" gives "Thu, 01 Jan".
  pattern = Replaced(pattern, "%a", kDays[static_cast<std::size_t>(utc.tm_wday)]);
  pattern = Replaced(pattern, "%b", kMonths[static_cast<std::size_t>(utc.tm_mon)]);
  // strftime returns 0 when the result does not fit the 64 bytes, and the text is then empty.
  const std::size_t length = std::strftime(text.data(), text.size(), pattern.c_str(), &utc);
  return {text.data(), length};
}

namespace {

std::string CountWords(const PackageFacts& facts) {
  // A count of 0 leaves the number out of the sentence. The leading blank and the trailing comma
  // fit the colon before it and the words after it in LongDescription.
  return facts.questions == 0 ? std::string() : " " + std::to_string(facts.questions) + " въпроса,";
}

}  // namespace

// The width must be at least 1, and the ellipsis counts as one of its characters. With width 5,
// "abcde" stays, "abcdefg" becomes "abcd…" and "abc defg" becomes "abc…", as the blank before the
// ellipsis is stripped.
std::string Shorten(std::string_view text, std::size_t width) {
  if (CharacterOffset(text, width) == std::string_view::npos) {
    return std::string(text);
  }
  return std::string(Strip(text.substr(0, CharacterOffset(text, width - 1)))) + "…";
}

// Folds each run of blanks and newlines into one blank, then cuts lines of at most width
// characters. The width must be at least 1, or the loop would take nothing from the text and never
// end.
std::string Wrap(std::string_view given, std::size_t width) {
  std::string folded;
  bool blank = false;
  for (const char c : given) {
    const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (space) {
      blank = true;
      continue;
    }
    // A blank is added only when a further character follows, so none stands at either end.
    if (blank && !folded.empty()) {
      folded += ' ';
    }
    blank = false;
    folded += c;
  }
  std::string_view text = folded;
  std::string lines;
  while (!text.empty()) {
    std::string_view line;
    // Where the first character beyond a full line starts. "aa bb cc" at width 5 finds the blank
    // there and gives "aa bb" and "cc"; at width 4 it finds a letter, goes back to the blank
    // before it and gives "aa", "bb" and "cc".
    const std::size_t end = CharacterOffset(text, width);
    if (end == std::string_view::npos) {
      line = text;
      text = {};
    } else if (text[end] == ' ') {
      line = text.substr(0, end);
      text = text.substr(end + 1);
    } else if (const std::size_t blank_at = text.substr(0, end).rfind(' ');
               blank_at != std::string_view::npos && blank_at > 0) {
      line = text.substr(0, blank_at);
      text = text.substr(blank_at + 1);
    } else {
      // A word longer than the line is cut at the width: "abcdef" at 4 gives "abcd" and "ef". The
      // offset is the start of a character, so no UTF-8 sequence is split.
      line = text.substr(0, end);
      text = text.substr(end);
    }
    lines += std::string(Strip(line)) + "\n";
    text = Strip(text);
  }
  if (!lines.empty()) {
    // The last line has no newline; callers add what their format needs.
    lines.pop_back();
  }
  return lines;
}

// Names the package, the program, the desktop file and the icons, so a change here changes them
// together.
std::string PackageStem(const PackageFacts& facts) { return "marvolin-" + facts.name; }

std::string AppId(std::string_view name) {
  // "a.b+" becomes "a_db_p": a dot would otherwise add a part to the dotted id. The metainfo
  // file's name is made by the same call as the id inside it.
  return "bg.marvolin." + Replaced(Replaced(std::string(name), ".", "_d"), "+", "_p");
}

std::string Homepage(std::string_view maker) {
  return maker.find("://") != std::string_view::npos ? std::string(maker) : "https://" + std::string(maker);
}

std::string DefaultMaintainer(std::string_view maker) {
  std::string domain(maker);
  if (const std::size_t scheme = domain.find("://"); scheme != std::string::npos) {
    // The scheme goes before the cut at the first slash, which would otherwise fall inside "://"
    // and leave no host.
    domain.erase(0, scheme + 3);
  }
  domain = domain.substr(0, domain.find_first_of("/?#"));
  if (domain.starts_with("www.")) {
    domain.erase(0, 4);
  }
  // A maker without a dot is not a domain, so the default one takes its place.
  if (domain.find('.') == std::string::npos) {
    domain = "marvolin.bg";
  }
  return "Marvolin <info@" + domain + ">";
}

std::string Synopsis(std::string_view title) {
  std::string synopsis(title);
  // A synopsis is not a sentence, so all its final full stops go.
  while (!synopsis.empty() && synopsis.back() == '.') {
    synopsis.pop_back();
  }
  // A title of one word says too little by itself: "Физика." becomes "Физика - тест с избор на
  // един отговор". This comes before the shortening, so the limit covers the added words too.
  if (synopsis.find(' ') == std::string::npos) {
    synopsis += " - тест с избор на един отговор";
  }
  return Shorten(synopsis, 80);
}

// Its first line starts with the program's name: lintian compares it with
// the synopsis by their Latin letters and digits alone, which a Cyrillic
// title and line lack.
std::string LongDescription(const PackageFacts& facts) {
  const std::array<std::string, 3> paragraphs = {
      "Програмата " + PackageStem(facts) + " дава теста „" + facts.title + "“:" + CountWords(facts) +
          " с избор само на един отговор на всеки въпрос.",
      "При всяко стартиране редът на въпросите и на отговорите им се сменя. Ученикът отбелязва по един отговор на "
      "всеки въпрос и може да го промени; след оценяването програмата показва резултата, избраните и верните "
      "отговори. Тя не чете и не пише файлове.",
      "Тестът се стартира от менюто на работния плот, в раздел „Образование“."};
  std::string text;
  for (const std::string& paragraph : paragraphs) {
    // Wrapped at 79 because DescriptionField puts a blank before each line, which makes 80. The
    // empty line between two paragraphs becomes " ." there.
    text += (text.empty() ? "" : "\n\n") + Wrap(paragraph, 79);
  }
  return text;
}

std::string DesktopEntry(const PackageFacts& facts) {
  const std::string stem = PackageStem(facts);
  // The format reads a backslash in a value as the start of an escape, so those in the title are
  // doubled. Exec and Icon are bare names that must match the program in usr/bin and the icon
  // files WriteDebianPackage installs.
  return "[Desktop Entry]\nType=Application\nName=" + Replaced(facts.title, "\\", "\\\\") +
         "\nGenericName=Тест с избор на един отговор\nComment=Тест с избор само на един отговор\n"
         "Keywords=тест;изпит;въпроси;отговори;\nExec=" +
         stem + "\nIcon=" + stem + "\nTerminal=false\nCategories=Education;\nStartupWMClass=" + stem + "\n";
}

std::string Metainfo(const PackageFacts& facts) {
  const std::string stem = PackageStem(facts);
  // The launchable and the binary must name the installed desktop file and program; the title is
  // escaped because it may hold markup characters.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<component type=\"desktop-application\">\n  <id>" +
         AppId(facts.name) +
         "</id>\n  <metadata_license>CC0-1.0</metadata_license>\n  "
         "<project_license>GPL-3.0-or-later</project_license>\n"
         "  <name>" +
         Xml(facts.title) +
         "</name>\n  <summary>Тест с избор само на един отговор</summary>\n  "
         "<developer_name>Marvolin</developer_name>\n"
         "  <description>\n    <p>Затворен тест с избор само на един отговор. При всяко стартиране редът на въпросите "
         "и на отговорите им се сменя.</p>\n    <p>Ученикът отбелязва по един отговор на всеки въпрос и може да го "
         "промени. След оценяването програмата показва резултата, избраните и верните отговори.</p>\n"
         "  </description>\n  <launchable type=\"desktop-id\">" +
         stem + ".desktop</launchable>\n  <provides>\n    <binary>" + stem +
         "</binary>\n  </provides>\n  <categories>\n    <category>Education</category>\n  </categories>\n"
         "  <content_rating type=\"oars-1.1\"/>\n  <releases>\n    <release version=\"" +
         Xml(facts.version) + "\" date=\"" + UtcDate(facts.date, "%Y-%m-%d") + "\"/>\n  </releases>\n</component>\n";
}

std::string Copyright(const PackageFacts& facts) {
  // Empty lines separate the header, the Files paragraph and the licence. Inside a field each
  // further line starts with a blank, and an empty one is written " .", so edits must keep those
  // blanks.
  return "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\nUpstream-Name: " +
         PackageStem(facts) + "\nUpstream-Contact: " + facts.maintainer + "\nSource: " + Homepage(facts.maker) +
         "\nComment: The test's questions, built into the program, are the work of the\n test's author, who made this "
         "package (" +
         facts.maintainer + ").\n\nFiles: *\nCopyright: " + UtcDate(facts.date, "%Y") + " Marvolin (" + facts.maker +
         ")\nLicense: GPL-3.0-or-later\n\nLicense: GPL-3.0-or-later\n"
         " This program is free software: you can redistribute it and/or modify it\n"
         " under the terms of the GNU General Public License as published by the Free\n"
         " Software Foundation, either version 3 of the License, or (at your option)\n"
         " any later version.\n .\n"
         " This program is distributed in the hope that it will be useful, but WITHOUT\n"
         " ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or\n"
         " FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for\n"
         " more details.\n .\n"
         " On Debian systems, the complete text of the GNU General Public License\n"
         " version 3 can be found in /usr/share/common-licenses/GPL-3.\n";
}

std::string Changelog(const PackageFacts& facts) {
  const std::string questions =
      facts.questions == 0 ? std::string() : " with " + std::to_string(facts.questions) + " questions";
  // Lines of 76 characters and an indent of 4 make 80 columns; the first line gets its four from "
  // * ".
  const std::string entry = Replaced(
      Wrap("The test \"" + facts.title + "\"" + questions + ", built from its question bank.", 76), "\n", "\n    ");
  // The closing line must begin with " -- " and have two blanks between maintainer and date, or
  // Debian's tools cannot parse it. The offset is fixed at +0000 because UtcDate works in UTC.
  return PackageStem(facts) + " (" + facts.version + ") unstable; urgency=medium\n\n  * " + entry + "\n\n -- " +
         facts.maintainer + "  " + UtcDate(facts.date, "%a, %d %b %Y %H:%M:%S +0000") + "\n";
}

std::string ManualPage(const PackageFacts& facts) {
  // Escaped once here, then used in running text and after the .B requests, so the hyphen of the
  // stem prints as a plain minus that can be copied into a shell.
  const std::string stem = Roff(PackageStem(facts));
  const std::string title = Roff(facts.title);
  const std::string questions =
      facts.questions == 0 ? std::string() : " with " + std::to_string(facts.questions) + " questions";
  // The NAME line keeps the form "name \- description", from which the manual's index takes its
  // entry.
  return ".TH " + stem + " 1 " + UtcDate(facts.date, "%Y-%m-%d") + " \"" + Roff(facts.version) +
         "\" \"Marvolin\"\n.SH NAME\n" + stem + " \\- the test \"" + title + "\"\n.SH SYNOPSIS\n.B " + stem +
         "\n.SH DESCRIPTION\n.B " + stem + "\ngives one pupil a closed, single-answer, multiple-choice test" +
         questions + ":\n\"" + title +
         "\".\nIts texts are in Bulgarian.\nAt every start the order of the questions and of each question's options\n"
         "changes.\nThe pupil pages through the questions, marks one option of each and may\nchange it; the evaluation "
         "scores the test and shows the chosen and the\ncorrect options.\n.PP\nStart it from the desktop's menu, under "
         "Education.\n.SH OPTIONS\nNone: the program takes no command line and ignores every argument.\nIt reads and "
         "writes no file, and keeps nothing between runs.\n.SH AUTHOR\nThe program is made by Marvolin (" +
         facts.maker + "); the questions\nare the work of the test's author.\n";
}

}  // namespace marvolin
