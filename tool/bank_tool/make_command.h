#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "text/language.h"

namespace marvolin {

struct MakeRequest {
  std::filesystem::path questions;  // a bank folder, or a GIFT, Aiken or Moodle XML file
  std::string name;                 // the test's name: its programs are marvolin-<name>
  bool debian = false;              // the Debian package
  bool windows = false;             // the Windows program and its setup
  std::filesystem::path output = ".";
  std::optional<std::string> title;       // for a question file
  std::optional<std::string> version;     // instead of the one the questions' date gives
  std::optional<std::string> maintainer;  // "Name <e-mail>", for the Debian package
  // Where the prebuilt programs are; by default beside the tool as its
  // package installs them.
  std::optional<std::filesystem::path> programs;
  // Where the pupils' results go: absolute, or relative to the folder of the
  // test's program. None: the test writes nothing (unless the bank folder
  // names a results folder).
  std::optional<std::string> results;
  // Where the teacher's secret is kept; by default TeacherSecretFolder().
  std::optional<std::filesystem::path> secret_folder;
  Language language = Language::kEnglish;  // of the findings and the results' words
};

// Checks the questions as `check` does and writes the bank into copies of the
// prebuilt programs: the Debian package, and the Windows program with its
// setup. The files go to the output folder, each in one step; a run that
// fails writes none. With results, the key of the test's result files comes
// from the teacher's secret, made at the first such make. Progress, the files
// written and where the results go go to out, faults to err; gives the exit
// code.
int MakeCommand(const MakeRequest& request, std::ostream& out, std::ostream& err);

// The folder of the prebuilt programs beside the running tool.
std::filesystem::path DefaultProgramsFolder();

}  // namespace marvolin
