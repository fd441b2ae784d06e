#pragma once
// The font choice of every print job: the printer's fonts read at start, the
// per-job confirmation remembered in LastFont.Dat, and the font dialog.
#include <string>

#include "records/Session.h"

namespace pv {

// The font dialog "Select Font & Font Size (Points)", as the logic sees it. The
// window calls AcceptFontChoice on O&k (closing when it returns true) and
// CancelFontChoice on Esc; run() returns when the window has closed.
class FontDialog {
 public:
  virtual ~FontDialog() = default;
  virtual void run(Session& session) = 0;
};

// Fills the printer's fonts, the default font (11 points), the chosen font and
// the receipt's (job 59) choice from LastFont.Dat.
void GetFonts(Session& session);

// The per-job choice for session.print.printJobNumber. Leaves the choice in
// session.print and the answer in session.lastAnswer: Cancel means the job is
// not printed.
void FontSelectionRoutine(Session& session);

// The "Font Selection" box and, on No, the font dialog. Returns false when the
// user cancelled.
bool ConfirmFont(Session& session);

// O&k of the font dialog with the font and size as typed or selected: true when
// the choice is taken (the dialog closes); false after the beeps and the
// "Pavolistra Print Format Problem" box (the dialog stays open).
bool AcceptFontChoice(Session& session, const std::string& font, const std::string& size);
// Esc of the font dialog: back to the default font and size, LastAnswer Cancel.
void CancelFontChoice(Session& session);

}  // namespace pv
