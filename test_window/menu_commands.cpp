/*
 * Handles Exit, which frees the bank and raises the flag that makes Deliver refuse further events,
 * and Author, which fills the description box.
 */
#include "test_window/menu_commands.h"

#include "build_settings.h"
#include "test_window/bolk_prazno.h"
#include "window_model/window_texts.h"

namespace marvolin {

std::string AuthorMessage() { return texts::AuthorMessage(kMakerAddress); }

void BOLK_Prazno::izhod_Click(std::int16_t /*Index*/) {
  bank_.reset();
  controls_.exit_requested = true;
}

void BOLK_Prazno::autor_Click() { controls_.Text1[0].text = AuthorMessage(); }

}  // namespace marvolin
