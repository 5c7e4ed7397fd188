/*
 * Shows, exports or imports the teacher's results secret and answers with one message and an exit
 * code. SecretCommand first reads what the folder holds, then hands that lookup to Import, or,
 * once a secret is known to be there, hands the secret to Export. Both write through
 * PlaceSecretFile, but in different forms: an export is text, while the kept file holds the
 * secret's bare bytes. Reply carries the language and the two streams, and each path ends in one
 * Note or Fault.
 */
#include "tool/bank_tool/secret_command.h"

#include <string>
#include <system_error>
#include <vector>

#include "compiler/exit_codes.h"
#include "compiler/path_text.h"
#include "packaging/output_files.h"
#include "results/test_key.h"
#include "tool/bank_tool/results_make_words.h"
#include "tool/bank_tool/secret_file.h"
#include "tool/bank_tool/teacher_secret.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;

// An exported secret is a few lines; anything larger is another file.
constexpr std::uintmax_t kMaxSecretFileBytes = 4096;

// Note and Fault print and also give the exit code, so a caller returns their result directly. The
// streams are held by reference and must outlive the object.
class Reply {
 public:
  Reply(const SecretRequest& request, std::ostream& out, std::ostream& err)
      : language_(request.language), out_(out), err_(err) {}
  int Fault(FindingCode code, std::vector<FindingValue> values) {
    err_ << "marvolin-bank: " << Words(code, Severity::kError, std::move(values)) << '\n';
    return kExitFaults;
  }
  int Fault(const Finding& finding) {
    err_ << "marvolin-bank: " << ResultsMakeWords(finding, language_) << '\n';
    return kExitFaults;
  }
  int Note(FindingCode code, std::vector<FindingValue> values) {
    out_ << Words(code, Severity::kNote, std::move(values)) << '\n';
    return 0;
  }

 private:
  std::string Words(FindingCode code, Severity severity, std::vector<FindingValue> values) {
    return ResultsMakeWords(MakeFinding(code, severity, {}, std::move(values)), language_);
  }
  Language language_;
  std::ostream& out_;
  std::ostream& err_;
};

// A file the teacher gives is read only when it is a regular file of an
// exported secret's size.
std::optional<TeacherSecret> ReadExportedSecret(const fs::path& file) {
  std::error_code error;
  // status follows links, so a link to a regular file is accepted. A failed file_size gives the
  // largest uintmax_t, which the limit refuses too.
  if (!fs::is_regular_file(fs::status(file, error)) || fs::file_size(file, error) > kMaxSecretFileBytes || error) {
    return std::nullopt;
  }
  const auto bytes = ReadWholeFile(file);
  // Checked again on the bytes read, as the file may have grown since its size was asked.
  if (!bytes || bytes->size() > kMaxSecretFileBytes) {
    return std::nullopt;
  }
  return SecretOfFileText(std::string(bytes->begin(), bytes->end()));
}

int Export(const SecretRequest& request, const TeacherSecret& secret, Reply& reply) {
  const fs::path& file = *request.export_to;
  const std::string text = SecretFileText(secret);
  const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
  // Without replace, so a file already there is kept, even an earlier export of the same secret.
  switch (PlaceSecretFile(file, bytes, false)) {
    case Placed::kWritten:
      return reply.Note(FindingCode::kSecretExported, {PathText(file), results::SecretId(secret)});
    case Placed::kExists:
      return reply.Fault(FindingCode::kSecretExportExists, {PathText(file)});
    case Placed::kFailed:
      break;
  }
  return reply.Fault(FindingCode::kSecretNotWritten, {PathText(file)});
}

int Import(const SecretRequest& request, const SecretLookup& kept, Reply& reply) {
  const fs::path& source = *request.import_from;
  const fs::path file = request.folder / kTeacherSecretFileName;
  const std::optional<TeacherSecret> given = ReadExportedSecret(source);
  if (!given) {
    return reply.Fault(FindingCode::kSecretImportNotASecret, {PathText(source)});
  }
  const std::string id = results::SecretId(*given);
  // given holds a value here, so a missing kept secret cannot compare equal. The same secret needs
  // no writing, so this comes before replace is looked at.
  if (kept.secret == given) {
    return reply.Note(FindingCode::kSecretAlreadyHeld, {PathText(file), id});
  }
  // A damaged file (a regular one of the wrong size) is replaced when
  // asked; a folder, a link or a device there never is.
  if (kept.fault && !(request.replace && kept.fault->code == FindingCode::kSecretWrongSize)) {
    return reply.Fault(*kept.fault);
  }
  if (kept.secret && !request.replace) {
    return reply.Fault(FindingCode::kSecretImportDiffers,
                       {PathText(source), PathText(file), id, results::SecretId(*kept.secret)});
  }
  std::error_code error;
  // A folder that could not be made shows up as a failed write below.
  fs::create_directories(request.folder, error);
  // Replacing is allowed only where the lookup saw a secret or a file of the wrong size; if it saw
  // nothing, a file that has appeared since is kept and the import fails.
  if (PlaceSecretFile(file, *given, kept.secret || kept.fault) != Placed::kWritten) {
    return reply.Fault(FindingCode::kSecretNotWritten, {PathText(file)});
  }
  if (kept.secret) {
    return reply.Note(FindingCode::kSecretReplaced, {PathText(file), id, results::SecretId(*kept.secret)});
  }
  return reply.Note(FindingCode::kSecretImported, {PathText(file), id});
}

}  // namespace

int SecretCommand(const SecretRequest& request, std::ostream& out, std::ostream& err) {
  Reply reply(request, out, err);
  const SecretLookup kept = ReadTeacherSecret(request.folder);
  // Import goes before the fault check, since with replace it can put right a file of the wrong
  // size.
  if (request.import_from) {
    return Import(request, kept, reply);
  }
  if (kept.fault) {
    return reply.Fault(*kept.fault);
  }
  const fs::path file = request.folder / kTeacherSecretFileName;
  if (!kept.secret) {
    return reply.Fault(FindingCode::kSecretMissing, {PathText(file)});
  }
  if (request.export_to) {
    return Export(request, *kept.secret, reply);
  }
  return reply.Note(FindingCode::kSecretShown, {PathText(file), results::SecretId(*kept.secret)});
}

}  // namespace marvolin
