#include "app/zvarne_doc.h"

#include "control/texts.h"

namespace zvarne::app {

using namespace control;

void CZvarneDoc::OnNewDocument() { title_ = QString::fromLatin1(control::kDocumentTitle); }

}  // namespace zvarne::app
