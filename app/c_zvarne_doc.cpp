#include "c_zvarne_doc.h"

#include "resources/texts.h"

namespace zvarne::app {

void CZvarneDoc::OnNewDocument() { title_ = QString::fromLatin1(resources::kDocumentTitle); }

}  // namespace zvarne::app
