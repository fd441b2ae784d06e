/*
 * Puts text on the system clipboard, reading each byte as one Latin-1 character.
 */
#include "records/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace pv {

void QtClipboard::setText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace pv
