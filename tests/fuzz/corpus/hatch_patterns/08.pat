; Florvane: šrafy kategorie Ostatní
; délky v jednotkách mm
*PLETIVO,drátìné pletivo 50 mm
45, 0, 0, 0, 35.3553391
135, 0, 0, 0, 35.3553391
*ROST,pororošt 30 × 100 mm
0, 0, 0, 0, 30
90, 0, 0, 0, 100
