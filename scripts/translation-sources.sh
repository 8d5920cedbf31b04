# Sourced by the translation scripts: where the texts are and how lupdate reads them.
# The window's code marks texts with translation::Tr(context, text) (an alias of translate),
# tables and the libraries without Qt with ZVARNE_TRANSLATE_NOOP (an alias of
# QT_TRANSLATE_NOOP). The web view's templates mark theirs with [[text]]; their
# list in web/web_texts.cpp is what lupdate reads.
# Qt 6's own (Debian's qt6-l10n-tools), not another Qt's lupdate that may come first in PATH.
if [ -z "${LUPDATE:-}" ]; then
  if [ -x /usr/lib/qt6/bin/lupdate ]; then LUPDATE=/usr/lib/qt6/bin/lupdate; else LUPDATE="$(command -v lupdate)"; fi
fi
LUPDATE_OPTIONS=(-silent -locations none -extensions cpp,h
                 -tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=ZVARNE_TRANSLATE_NOOP)
TRANSLATION_SOURCES=(app base club control dialogs engine files printing report resources results setup subjects translation ui web)
# The languages shipped, each with translation/zvarne_CODE.ts.
TRANSLATION_LANGUAGES=(de fr it es hu pl cs sk)
