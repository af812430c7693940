/*
 * Writes messages to the pane and mirrors them, with G_DISPLAY_VAR carrying the place to continue
 * from one call to the next.
 */
#include "core/MessageLog.h"

#include <string>

namespace brixtel {

void MessageLog::WRITE_MSG(std::string_view MSG, std::string_view M_TYPE, int32_t COUNT) {
  std::string text;
  text.reserve(M_TYPE.size() + 1 + MSG.size());
  text.append(M_TYPE).append(" ").append(MSG);
  if (COUNT == -1) {
    if (G_DISPLAY_VAR >= 0 && G_DISPLAY_VAR < host_.log_line_count()) {
      host_.set_log_line(G_DISPLAY_VAR, host_.log_line(G_DISPLAY_VAR) + text);
    } else {
      G_DISPLAY_VAR = host_.add_log_line(text);
    }
    if (mirroring()) outfile_->write(text);
    return;
  }
  G_DISPLAY_VAR = host_.add_log_line(text);
  if (mirroring()) outfile_->write_line(text);
  for (int32_t i = 0; i < COUNT; ++i) {
    // The index moves on to the blank line, so a later continuation extends that line, not the
    // message.
    G_DISPLAY_VAR = host_.add_log_line(" ");
    if (mirroring()) outfile_->end_line();
  }
}

}  // namespace brixtel
