#pragma once
// The project document as its view windows see it: the selection, the undo
// steps, adding and deleting elements, saving and closing, the grid, the
// guide lines and the snapping settings of a tProjekt.
#include "planview/view_project.h"

class tProjekt;

class tProjektPohledu : public iProjektPohledu {
public:
    explicit tProjektPohledu(tProjekt& aProjekt) : P(aProjekt) {}

    tProjekt& P;

    tProjektZaklad* Zaklad() override;
    QString NazevSouboru() const override;
    tProjekt* Dokument() override { return &P; }
    tVyber& Vyber() override;
    void Select(tObjektQv* aPrvek, tPohled* aOkno, bool aSelect) override;
    void Deselect(tPohled* aOkno) override;
    tTypAkce VynutitTypAkce() const override;
    void SetVynutitTypAkce(tTypAkce a) override;
    void NastavOznacil(double x, double y) override;
    void Backup(tPohled& aOkno, const tPrvky* aPrvky, bool aDoplnitPoOperaci) override;
    void Backup1(tPohled& aOkno, tObjektQv* aPrvek) override;
    void BACKUP_DOPLNJEDEN(const tObjektQv* aPrvek) override;
    void BACKUP_CANCEL() override;
    void Undo(tPohled& aOkno) override;
    void Redo(tPohled& aOkno) override;
    bool PridejPrvek(tPrvky* aPrvky, tObjektQv* aPrvek) override;
    void Delete(tObjektQv* aPrvek, tPohled& aOkno) override;
    bool Uloz(bool aSaveAs) override;
    void Zavri() override;
    void SetZmeneno(bool a) override;
    void EndOp() override;
    int32_t CisloPosledniOperace() const override;
    void VyvolejPrekresleniVsech(tCastiObrazu aOd) override;
    const tRastrObj& Rastr() const override;
    tVodiciCary* VodiciCary(tPohled& aOkno) override;
    const tPrichytavaniProjektu& Prichytavani() const override;
};
