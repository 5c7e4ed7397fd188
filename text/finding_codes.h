#pragma once

// The codes of every finding, a list for each room that reports them, so
// that rooms add codes without touching each other's lines. Each list is
// X(name) for every code; every code has words in both languages, and each
// room's tests render all of its own.
// clang-format off

// The bank's checks, and the rules every imported question passes.
#define MARVOLIN_BANK_CHECK_CODES(X)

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
#define MARVOLIN_RESULTS_CODES(X)

// The tools' own faults: files, folders, the command line.
#define MARVOLIN_TOOL_CODES(X)

#define MARVOLIN_FINDING_CODES(X) \
  MARVOLIN_BANK_CHECK_CODES(X) MARVOLIN_IMPORT_CODES(X) MARVOLIN_RESULTS_CODES(X) MARVOLIN_TOOL_CODES(X)
// clang-format on
