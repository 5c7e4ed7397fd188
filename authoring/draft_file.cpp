#include "authoring/draft_file.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "tool/bank_tool/bank_folder_writer.h"
#include "tool/formats/base64.h"

namespace marvolin::authoring {
namespace {

using Json = nlohmann::json;
constexpr int kDraftVersion = 1;

std::vector<std::string> Strings(const Json& json) {
  std::vector<std::string> items;
  for (const Json& item : json) {
    items.push_back(item.get<std::string>());
  }
  return items;
}

}  // namespace

std::string DraftJson(const Draft& draft) {
  Json questions = Json::array();
  for (const QuestionEntry& q : draft.bank.questions) {
    questions.push_back({{"text", q.text},
                         {"options", q.options},
                         {"correct", q.correct},
                         {"explanation", q.explanation},
                         {"image", EncodeBase64(q.image)},
                         {"image_description", q.image_description}});
  }
  const std::u8string folder = draft.folder.u8string();
  const Json json = {{"marvolin_draft", kDraftVersion},
                     {"folder", std::string(folder.begin(), folder.end())},
                     {"settings", draft.bank.settings},
                     {"questions", questions},
                     {"results_folder", draft.bank.results_folder}};
  // Texts typed half-way may hold anything; replaced, not refused.
  return json.dump(1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Draft> ReadDraftJson(const std::string& text) {
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object() || json.value("marvolin_draft", 0) != kDraftVersion) {
    return std::nullopt;
  }
  try {
    Draft draft;
    const auto folder = json.at("folder").get<std::string>();
    draft.folder = std::filesystem::path(std::u8string(folder.begin(), folder.end()));
    draft.bank.settings = Strings(json.at("settings"));
    draft.bank.results_folder = json.value("results_folder", std::string());
    for (const Json& q : json.at("questions")) {
      QuestionEntry entry;
      entry.text = q.at("text").get<std::string>();
      entry.options = Strings(q.at("options"));
      entry.correct = q.at("correct").get<int>();
      entry.explanation = Strings(q.at("explanation"));
      const auto image = DecodeBase64(q.at("image").get<std::string>());
      if (!image) {
        return std::nullopt;
      }
      entry.image = *image;
      entry.image_description = q.at("image_description").get<std::string>();
      draft.bank.questions.push_back(std::move(entry));
    }
    return draft;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> WriteDraftFile(const Draft& draft, const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::filesystem::path temporary = file;
  temporary += ".new";
  if (!error) {
    error = WriteFile(temporary, DraftJson(draft));
  }
  if (!error) {
    std::filesystem::rename(temporary, file, error);
  }
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return DiskWords(error);
  }
  return std::nullopt;
}

std::optional<Draft> ReadDraftFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return ReadDraftJson(text);
}

}  // namespace marvolin::authoring
