#pragma once
#include <QString>

// Statements shared by the workflow lists: the format text and the step log with its persons' names.
namespace dokuman
{
// The list text of the format of D.FORMAT, as an SQL expression.
QString formatMetniSql();
// The step log rows of one document (:DID) or one revision request (:RID), with the names of both persons.
QString surecGecmisiSql(bool revizyon);
} // namespace dokuman
