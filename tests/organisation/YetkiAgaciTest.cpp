#include "OrgTest.h"

#include "app/AltSistemler.h"
#include "shell/AltSistemKaydi.h"
#include "shell/KivraForm.h"

// Rights are granted per row of the form-code tree: a window that guards its records under a code
// without a row there can never be used by an ordinary user.
TEST_F(OrgTest, EveryCodeAWindowGuardsUnderHasARowInTheRightsTree)
{
    AltSistemKaydi kayit{dmo_->formlar(), dmo_->FormKodlari, dmo_->Serit};
    altSistemleriKaydet(kayit);
    QSqlQuery q(dmo_->pData());
    ASSERT_TRUE(q.prepare(QStringLiteral("SELECT COUNT(*) FROM FORMID WHERE FORMID = :K")));
    QStringList missing;
    int checked = 0;
    for (const QString& name : dmo_->formlar().names()) {
        auto* form = qobject_cast<KivraForm*>(dmo_->formlar().instance(name));
        if (!form || form->formKodu() <= 0) continue;
        ++checked;
        q.bindValue(QStringLiteral(":K"), form->formKodu());
        ASSERT_TRUE(q.exec() && q.next());
        if (q.value(0).toInt() == 0) missing << QStringLiteral("%1 (%2)").arg(name).arg(form->formKodu());
    }
    EXPECT_GT(checked, 10);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
    // The report list among them: its layouts can be defined once the right is granted.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM FORMID WHERE FORMID = 10045")).toInt(), 1);
}
