#include "tool/bank_tool/translated_output.h"

namespace marvolin {

TranslatedOutput::TranslatedOutput(std::ostream& stream, Translate translate)
    : stream_(stream), target_(stream.rdbuf(this)), translate_(translate) {}

TranslatedOutput::~TranslatedOutput() {
  // A last line without its end goes out as it is, translated.
  if (!line_.empty()) {
    const std::string text = translate_(line_);
    target_->sputn(text.data(), static_cast<std::streamsize>(text.size()));
  }
  target_->pubsync();
  stream_.rdbuf(target_);
}

TranslatedOutput::int_type TranslatedOutput::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) {
    return traits_type::not_eof(c);
  }
  if (traits_type::to_char_type(c) == '\n') {
    WriteLine();
  } else {
    line_.push_back(traits_type::to_char_type(c));
  }
  return c;
}

// Flushing (std::cerr flushes after every <<) passes on what is whole; the
// start of a line waits for the rest of it.
int TranslatedOutput::sync() { return target_->pubsync(); }

void TranslatedOutput::WriteLine() {
  const std::string text = translate_(line_) + '\n';
  line_.clear();
  target_->sputn(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace marvolin
