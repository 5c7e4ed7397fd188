#pragma once

// The codes of every finding, a list for each room that reports them, so
// that rooms add codes without touching each other's lines. Each list is
// X(name) for every code; every code has words in both languages, and each
// room's tests render all of its own.
// clang-format off

// The bank's checks, and the rules every imported question passes.
#define MARVOLIN_BANK_CHECK_CODES(X)

// The readers of question files: GIFT, Aiken, Moodle XML.
#define MARVOLIN_IMPORT_CODES(X)

// The pupils' results: writing them, reading them back, the result code.
#define MARVOLIN_RESULTS_CODES(X) \
  X(kResultTooLarge) \
  X(kResultNotAResultFile) \
  X(kResultCutShort) \
  X(kResultNewerFormat) \
  X(kResultFieldMissing) \
  X(kResultFieldWrongType) \
  X(kResultControlCharacters) \
  X(kResultAltered) \
  X(kResultKeyNotHeld) \
  X(kResultFolderMissing) \
  X(kResultNotAFolder) \
  X(kResultFolderReadOnly) \
  X(kResultDiskFull) \
  X(kResultFolderVanished) \
  X(kResultNameTaken) \
  X(kResultWriteFailed) \
  X(kResultCodeLength) \
  X(kResultCodeCharacter) \
  X(kResultCodeGroupWrong) \
  X(kResultCodeWhole) \
  X(kResultCodeOtherTest) \
  /* the results folder a test is made with */ \
  X(kResultsFolderEmpty) \
  X(kResultsFolderNotText) \
  X(kResultsFolderControlCharacter) \
  X(kResultsFolderWindowsCharacter) \
  X(kResultsFolderEndsInDotOrBlank) \
  X(kResultsFolderReservedName) \
  X(kResultsFolderNameTooLong) \
  X(kResultsFolderTooLong) \
  X(kResultsFolderNotAText) \
  X(kResultsGoTo) \
  X(kResultsGoBesideProgram) \
  X(kResultsFolderOfWindows) \
  /* the teacher's secret, its export and import */ \
  X(kSecretNotAFile) \
  X(kSecretWrongSize) \
  X(kSecretUnreadable) \
  X(kSecretNotWritten) \
  X(kSecretNoRandomSource) \
  X(kSecretMade) \
  X(kSecretShown) \
  X(kSecretMissing) \
  X(kSecretExportExists) \
  X(kSecretExported) \
  X(kSecretImportNotASecret) \
  X(kSecretImportDiffers) \
  X(kSecretImported) \
  X(kSecretReplaced) \
  X(kSecretAlreadyHeld)

// The tools' own faults: files, folders, the command line.
#define MARVOLIN_TOOL_CODES(X)

#define MARVOLIN_FINDING_CODES(X) \
  MARVOLIN_BANK_CHECK_CODES(X) MARVOLIN_IMPORT_CODES(X) MARVOLIN_RESULTS_CODES(X) MARVOLIN_TOOL_CODES(X)
// clang-format on
