#pragma once
// Shared set-up of the tests of element property dialogs: a project with a
// view window, elements of one kind added to its plan, a dialog filled from
// a selection of them, and its confirmation as the opener runs it, inside
// one undo step that is kept only when the dialog accepted.
#include <QDialog>
#include <QLineEdit>
#include <memory>
#include <vector>

#include "core/number_format.h"
#include "document/command_fixture.h"
#include "document/element_list.h"
#include "document/ui/element_dialog_base.h"
#include "document/undo_step.h"

namespace dialog_test {

class tDialogPrvkuTest : public CommandTest {
protected:
    /// n new elements of the kind in the plan, the project unchanged.
    template <class T>
    std::vector<T*> PridejPrvky(int n) {
        std::vector<T*> t;
        for (int i = 0; i < n; ++i) {
            auto* e = new T(&fP);
            bool ok = false;
            fP.PridejPrvek(&fP.VsechnyPrvky, e, true, ok);
            t.push_back(e);
        }
        fP.SetZmeneno(false);
        return t;
    }
    /// The dialog filled from the elements, as the opener fills it.
    template <class F, class T>
    std::unique_ptr<F> Otevri(const std::vector<T*>& t, bool aNovy = false) {
        fVyber = std::make_unique<tVyber>(&fP, nullptr, nullptr);
        for (T* x : t) fVyber->Add(x, false);
        auto f = std::make_unique<F>();
        f->NastavProjekt(&fP);
        f->Nastav(*fVyber, &fOkno, aNovy);
        return f;
    }
    /// OK inside one undo step; the step and the project's changed mark are
    /// kept only when the dialog accepted. True when it did.
    bool Potvrd(TVecForm& f) {
        tUndoKrok krok(fP, &fOkno);
        krok.Zaloha(*fVyber);
        f.OKClick();
        if (f.result() != QDialog::Accepted) {
            krok.Zrus();
            return false;
        }
        krok.Potvrd();
        fP.SetZmeneno(true);
        return true;
    }

    /// The element of the kind at that place of the plan (undo puts copies back).
    template <class T>
    T* Prvek(int aIndex) {
        return dynamic_cast<T*>(fP.VsechnyPrvky.Items(aIndex));
    }

    /// The rules every dialog follows, on one real field of three elements
    /// of which the third differs: one element shows its value and no
    /// count; three show the count and an empty edit, and OK keeps each
    /// value; Storno changes nothing; a typed value goes to all three in one
    /// undo step, and one Undo brings back what each had.
    template <class F, class T>
    void OverSpolecnaPravidla(QLineEdit* F::*aEdit, double T::*aPole, double aJina, const QString& aNova,
                              double aNovaHodnota) {
        const int prvni = fP.VsechnyPrvky.Count();
        std::vector<T*> t = PridejPrvky<T>(3);
        const double puvodni = t[0]->*aPole;
        t[2]->*aPole = aJina;
        auto jeden = Otevri<F>(std::vector<T*>{t[0]});
        const QString titulek = jeden->windowTitle();
        EXPECT_FALSE(titulek.contains(QLatin1Char('['))) << titulek.toStdString();
        EXPECT_EQ((jeden.get()->*aEdit)->text(), FloatToStr(puvodni));

        auto tri = Otevri<F>(t);
        EXPECT_EQ(tri->windowTitle(), titulek + QStringLiteral(" [3]"));
        EXPECT_EQ((tri.get()->*aEdit)->text(), QString());
        EXPECT_TRUE(Potvrd(*tri)) << FakeUser().fErrors.join('|').toStdString();
        EXPECT_EQ(Prvek<T>(prvni)->*aPole, puvodni);
        EXPECT_EQ(Prvek<T>(prvni + 2)->*aPole, aJina);

        auto zrusit = Otevri<F>(t);
        (zrusit.get()->*aEdit)->setText(aNova);
        zrusit->reject();
        EXPECT_EQ(Prvek<T>(prvni)->*aPole, puvodni);

        const int kroky = fP.UndoProjektu().Zaznamy.Count();
        auto nova = Otevri<F>(t);
        (nova.get()->*aEdit)->setText(aNova);
        ASSERT_TRUE(Potvrd(*nova)) << FakeUser().fErrors.join('|').toStdString();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Prvek<T>(prvni + i)->*aPole, aNovaHodnota) << i;
        EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), kroky + 1);
        Undo();
        EXPECT_EQ(Prvek<T>(prvni)->*aPole, puvodni);
        EXPECT_EQ(Prvek<T>(prvni + 1)->*aPole, puvodni);
        EXPECT_EQ(Prvek<T>(prvni + 2)->*aPole, aJina);
    }

    std::unique_ptr<tVyber> fVyber;
};

}  // namespace dialog_test
