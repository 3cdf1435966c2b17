#pragma once
#include <QList>
#include <QPair>
#include <QString>

// Statements and columns shared by the workflow lists: the format text, the step log with its persons'
// names and the captions of a document's own columns.
namespace dokuman
{
using Sutunlar = QList<QPair<QString, QString>>;

// The list text of the format of D.FORMAT, as an SQL expression.
QString formatMetniSql();
// The step log rows of one document (:DID) or one revision request (:RID), with the names of both persons.
QString surecGecmisiSql(bool revizyon);
// A document's columns from its code to its second special code, with their captions.
Sutunlar dokumanSutunlari();
} // namespace dokuman
