#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading a stored diagram without widgets: its texts for word search. Qt Core only, so that business rules
// may use it.
namespace kivra::diagram
{

// The texts and links of saved diagram bytes, one block per line, then the connector texts; empty for bytes
// that are no diagram of ours.
QString diagramPlainText(const QByteArray& bytes);
// The text of every element on its own, blocks first, then connectors; elements without text are left
// out. Empty for bytes that are no diagram of ours.
QStringList diagramElementTexts(const QByteArray& bytes);

} // namespace kivra::diagram
