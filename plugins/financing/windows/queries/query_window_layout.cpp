/*
 * Gives the splitter's first part 210 pixels and the second the rest of the window's current
 * height.
 */
#include "plugins/financing/windows/queries/query_window_layout.h"

#include <QSplitter>

#include "plugins/financing/forms/pb_form_master_query_base.h"

namespace loanwell {

void LayOutQueryWindow(TfrmPBMasterQueryBase& window) {
  window.KxContainer->setFrameWidth(0);
  window.Splitter->setSizes({210, window.height() - 210});
}

}  // namespace loanwell
