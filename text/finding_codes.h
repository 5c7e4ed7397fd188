/*
 * Spells each finding code once, as X-macro lists that are expanded with whatever macro the
 * includer passes for X. finding.h expands the joined list into the enumerators of FindingCode,
 * and finding.cpp expands it again into the table of their names, so the two stay in step as long
 * as both take the same list in the same order. Nothing here defines a type or a value by itself.
 * All the lists end up in one enum, so a name used twice, even in two different lists, does not
 * compile. A code's number is just its position, and inserting or moving a line renumbers the
 * codes after it.
 */
#pragma once

// The codes of every finding, a list for each room that reports them, so
// that rooms add codes without touching each other's lines. Each list is
// X(name) for every code; every code has words in both languages, and each
// room's tests render all of its own.
// clang-format off

// The bank's checks, and the rules every imported question passes.
#define MARVOLIN_BANK_CHECK_CODES(X) \
  X(kBankFileMissing) \
  X(kBankFileMissingNoFolder) \
  X(kBankFileUnreadable) \
  X(kBankFileTooLarge) \
  X(kBankFileEmpty) \
  X(kBankNotUtf8) \
  X(kBankNulByte) \
  X(kJsonLineBreakInText) \
  X(kJsonControlInText) \
  X(kJsonNoClosingQuote) \
  X(kJsonBadBackslash) \
  X(kJsonBadEscape) \
  X(kJsonBadNumber) \
  X(kJsonNumberTooLarge) \
  X(kJsonEndsEarly) \
  X(kJsonTextAfterEnd) \
  X(kJsonKeyNotQuoted) \
  X(kJsonUnexpectedCharacters) \
  X(kJsonValueAfterColon) \
  X(kJsonTrailingComma) \
  X(kJsonListClosedByBrace) \
  X(kJsonBlockClosedByBracket) \
  X(kJsonCommaMissing) \
  X(kJsonColonMissing) \
  X(kJsonValueMissing) \
  X(kJsonParserSays) \
  X(kBankDuplicateKey) \
  X(kBankNotBlock) \
  X(kUnknownKeyNear) \
  X(kUnknownBankKey) \
  X(kUnknownQuestionKey) \
  X(kQuestionsMissing) \
  X(kQuestionsNotList) \
  X(kBankTooLarge) \
  X(kSettingsMissing) \
  X(kSettingsNotList) \
  X(kSettingsRowCount) \
  X(kValueNotText) \
  X(kBankResultsFolderNotText) \
  X(kSettingControlCharacter) \
  X(kSettingNoncharacter) \
  X(kRunSize) \
  X(kRunSizeWithGuessing) \
  X(kTextNotCp1251) \
  X(kTextNoWindowSign) \
  X(kTextNul) \
  X(kTextLineBreak) \
  X(kTextLineBreakInExplanation) \
  X(kTextSeparator) \
  X(kTextSeparatorInExplanation) \
  X(kTextTooLong) \
  X(kTextOnlyBlanks) \
  X(kOptionOnlyBlanks) \
  X(kQuestionNotBlock) \
  X(kDescriptionLineBreak) \
  X(kDescriptionControlCharacter) \
  X(kDescriptionTooLong) \
  X(kDescriptionWithoutImage) \
  X(kTextMissing) \
  X(kTextNotText) \
  X(kTextEmpty) \
  X(kOptionsMissing) \
  X(kOptionsNotList) \
  X(kWrongOptionCount) \
  X(kOptionEmpty) \
  X(kSameAsCorrect) \
  X(kSameWrongOptions) \
  X(kCorrectMissing) \
  X(kCorrectMissingNoRange) \
  X(kCorrectNotNumber) \
  X(kCorrectNotNumberNoRange) \
  X(kCorrectOutOfRange) \
  X(kExplanationMissing) \
  X(kExplanationNotList) \
  X(kImageNotText) \
  X(kImageBackslash) \
  X(kImageOutsideFolder) \
  X(kImageMissing) \
  X(kImageUnreadable) \
  X(kImageLinkOutside) \
  X(kPictureTooLarge) \
  X(kPictureEmpty) \
  X(kPictureTooManyPixels) \
  X(kPictureOtherFormat) \
  X(kPictureNotJpeg) \
  X(kPictureDamaged) \
  X(kPictureLargerThanFigureBox)

// The readers of question files: GIFT, Aiken, Moodle XML.
#define MARVOLIN_IMPORT_CODES(X) \
  X(kImportEntityLeftOut) \
  X(kImportNoText) \
  X(kImportPenalty) \
  X(kImportPartialCredit) \
  X(kImportOptionCount) \
  X(kImportNoRightAnswer) \
  X(kImportSeveralRightAnswers) \
  X(kImportEmptyOption) \
  X(kImportSameAsCorrect) \
  X(kImportSameWrongAnswers) \
  X(kImportTextTooLong) \
  X(kImportOptionTooLong) \
  X(kImportExplanationLineTooLong) \
  X(kImportHintNewAnswer) \
  X(kImportHintNewAnswerInFeedback) \
  X(kImportHintHash) \
  X(kImportQuestionTooBig) \
  X(kImportDescriptionOnly) \
  X(kImportBraceWithoutPartner) \
  X(kImportSecondBraceInAnswers) \
  X(kImportAnswersInTwoPlaces) \
  X(kImportEssay) \
  X(kImportNumerical) \
  X(kImportMatching) \
  X(kImportShortAnswer) \
  X(kImportRunTogether) \
  X(kImportPictureOutsideText) \
  X(kImportSecondPicture) \
  X(kImportPictureNotTaken) \
  X(kImportPictureInMoodleStore) \
  X(kImportPictureNamedAsFile) \
  X(kImportAltTextControl) \
  X(kImportAltTextOutsideCodePage) \
  X(kImportAltTextTooLong) \
  X(kImportAltTextLeftOut) \
  X(kImportAikenNoAnswerLine) \
  X(kImportAikenNoOptions) \
  X(kImportAikenStrayAnswer) \
  X(kImportAikenLetters) \
  X(kImportAikenAnswerNamesNoOption) \
  X(kImportAikenPicture) \
  X(kImportMoodleSeveralToTick) \
  X(kImportMoodleOtherKind) \
  X(kImportMoodleTrueFalse) \
  X(kImportPictureNoFile) \
  X(kImportPictureNotBase64) \
  X(kImportPictureUnknownSource) \
  X(kImportHtmlTooDeep) \
  X(kImportHtmlTooManyPictures) \
  X(kImportPictureSavedAsJpeg) \
  X(kImportPictureScaled) \
  X(kImportPictureUnreadable) \
  X(kImportPictureTooLarge) \
  X(kImportPictureTooLargeForJpeg) \
  X(kImportPictureDamaged) \
  X(kImportSummary) \
  X(kImportTooFew) \
  X(kImportTooFewSkipped) \
  X(kImportTooMany) \
  X(kImportTitleLine) \
  X(kImportPhraseOn) \
  X(kImportPhraseOff) \
  X(kImportGuessingOn) \
  X(kImportGuessingOff) \
  X(kImportReviewSwitches) \
  X(kImportWrote) \
  X(kImportEditorSummary) \
  X(kImportMoreNotShown) \
  X(kImportFileMissing) \
  X(kImportFileIsFolder) \
  X(kImportFileNotRegular) \
  X(kImportTitleOptionNotUtf8) \
  X(kImportTitleFileNameNotUtf8) \
  X(kImportFileTooLarge) \
  X(kImportFileIsDocument) \
  X(kImportXmlFileIsDocument) \
  X(kImportFileIsUtf16) \
  X(kImportFileHasNul) \
  X(kImportFileNotUtf8Cp1251) \
  X(kImportFileNotUtf8) \
  X(kImportXmlDoctype) \
  X(kImportXmlNotQuiz) \
  X(kImportXmlInvalid)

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
  X(kResultCodeOtherTest)

// The tools' own faults: files, folders, the command line.
#define MARVOLIN_TOOL_CODES(X) \
  /* the results folder a test is made with */ \
  X(kResultsFolderEmpty) \
  X(kResultsFolderNotText) \
  X(kResultsFolderControlCharacter) \
  X(kResultsFolderWindowsCharacter) \
  X(kResultsFolderEndsInDotOrBlank) \
  X(kResultsFolderReservedName) \
  X(kResultsFolderNameTooLong) \
  X(kResultsFolderTooLong) \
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
  X(kSecretAlreadyHeld) \
  /* results: the files and folders read, the CSV written, the codes' list */ \
  X(kResultsMissing) \
  X(kResultsNotAFile) \
  X(kResultsFileTooLarge) \
  X(kResultsCannotRead) \
  X(kResultsTooManyFiles) \
  X(kResultsNoFiles) \
  X(kResultsCsvExists) \
  X(kResultsCsvNotWritten) \
  X(kResultsCodeLine) \
  X(kResultsCodeNoTest) \
  X(kResultsProgramUnreadable) \
  X(kResultsProgramNoTest) \
  X(kResultsSecretNotHeld) \
  /* the command line */ \
  X(kUsageSeeHelp) \
  X(kUsageNeedsValue) \
  X(kUsageNeedsFile) \
  X(kUsageUnknownOption) \
  X(kUsageUnknownCommand) \
  X(kUsageImportPlaces) \
  X(kUsageMakePlace) \
  X(kUsageMakeName) \
  X(kUsageSecretTakesNo) \
  X(kUsageSecretBoth) \
  X(kUsageReplaceWithImport) \
  X(kUsageExportPlaces) \
  X(kUsageCheckPlace) \
  X(kUsageGradesBad) \
  X(kUsageResultsPlaces) \
  X(kUsageProgramWithCodes) \
  /* check's and make's verdicts */ \
  X(kBankFine) \
  X(kBankFaultsNoProgram) \
  X(kBankFaultsNoTest) \
  X(kToolFailure) \
  X(kToolFailureUnknown) \
  X(kPressEnter) \
  /* what the disk says when a file or folder cannot be written */ \
  X(kDiskFull) \
  X(kDiskReadOnly) \
  X(kDiskNoPermission) \
  X(kDiskPathMissing) \
  X(kDiskNameTaken) \
  X(kDiskNameTooLong) \
  X(kDiskLinkLoop) \
  X(kDiskFailing) \
  X(kDiskFileInUse) \
  X(kDiskOther) \
  /* the bank folder an import or a save writes */ \
  X(kFolderIsFile) \
  X(kFolderHoldsBank) \
  X(kFolderHoldsOtherFiles) \
  X(kBankNotWrittenChecks) \
  X(kBankCannotBeWritten) \
  X(kLockIsLink) \
  X(kLockIsFolder) \
  X(kLockNotOpened) \
  X(kLockNotMade) \
  X(kLockBusy) \
  /* export */ \
  X(kExportTargetDanglingLink) \
  X(kExportTargetReadOnly) \
  X(kExportTargetHardLinks) \
  X(kExportTargetFolder) \
  X(kExportTargetInBank) \
  X(kExportNothingFaults) \
  X(kExportNotWritten) \
  X(kExported) \
  X(kExportHeader) \
  /* make */ \
  X(kSourceDateEpochBad) \
  X(kOutputIsFile) \
  X(kOutputUnderFile) \
  X(kOutputNotMade) \
  X(kDebianOnWindows) \
  X(kNameBad) \
  X(kVersionBad) \
  X(kMaintainerBad) \
  X(kNoSuchQuestions) \
  X(kTitleForFolder) \
  X(kQuestionsKindUnknown) \
  X(kMakeImportFailed) \
  X(kPrebuiltMissing) \
  X(kPrebuiltDependsMissing) \
  X(kPrebuiltSetupMissing) \
  X(kPrebuiltIconMissing) \
  X(kPrebuiltDamaged) \
  X(kGzipFailed) \
  X(kPackageFilesNotWritten) \
  X(kDpkgDebMissing) \
  X(kDpkgDebFailed) \
  X(kDpkgDebWroteNothing) \
  X(kOutputReadOnly) \
  X(kOutputDiskFull) \
  X(kOutputNotWritten) \
  X(kOutputInUse) \
  X(kWritten) \
  X(kInstallWithApt) \
  /* the prebuilt program a bank is written into */ \
  X(kProgramNoBankArea) \
  X(kProgramOtherKind) \
  X(kProgramOtherVersion) \
  X(kProgramBankTooLarge)

// Joins the lists in the order that fixes the numbers: kBankFileMissing is 0 and sits at index 1
// of the name table, behind its blank entry, and kImportEntityLeftOut follows directly on
// kPictureLargerThanFigureBox. A new list must be added here, or its codes reach neither the enum
// nor the names. Nothing separates the expansions, so X brings its own comma: the enum's macro
// puts it after the name, the name table's before it. X is handed on without parentheses, so it is
// expanded only inside each list, once per code.
#define MARVOLIN_FINDING_CODES(X) \
  MARVOLIN_BANK_CHECK_CODES(X) MARVOLIN_IMPORT_CODES(X) MARVOLIN_RESULTS_CODES(X) MARVOLIN_TOOL_CODES(X)
// clang-format on
