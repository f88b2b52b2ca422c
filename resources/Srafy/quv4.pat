; Florvane: šrafy kategorie Cihly
; délky v jednotkách 0.25 m
*CIHLY-REZ,cihelné zdivo v øezu
45, 0, 0, 0, 1
45, 0, 0.24, 0, 1
*CIHLY-LICOVE,lícové cihly 240 × 71 mm
0, 0, 0, 0.5, 0.33
90, 0, 0, -0.33, 0.5, 0.33, -0.33
0, 0, 0.028, 0, 0.33
*CIHLY-PLOCHE,cihly kladené naplocho
0, 0, 0, 0, 1.2
90, 0, 0, 0, 0.6
