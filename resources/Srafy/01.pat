; Florvane: šrafy kategorie Cihly
; délky v jednotkách mm
*CIHLY-BEHOUNY,bìhounová vazba 290 × 65 mm
0, 0, 0, 150, 75
90, 0, 0, -75, 150, 75, -75
*CIHLY-KRIZOVA,køížová vazba, støídavì bìhouny a vazáky
0, 0, 0, 150, 150
0, 0, 75, 150, 150
90, 0, 0, -150, 150, 75, -225
90, 75, 75, -150, 150, 75, -225
90, 225, 75, -150, 150, 75, -225
*CIHLY-NA-STOJATO,cihly na stojato
0, 0, 0, 0, 300
90, 0, 0, 0, 75
*CIHLY-VLAMSKA,vlámská vazba
0, 0, 0, 225, 75
90, 0, 0, -75, 225, 75, -75
90, 300, 0, -75, 225, 75, -75
