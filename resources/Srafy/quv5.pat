; Florvane: šrafy kategorie Dlažba
; délky v jednotkách m
*DLAZBA-DESKY-50,desky 50 × 50 cm
0, 0, 0, 0, 0.5
90, 0, 0, 0, 0.5
*DLAZBA-DESKY-40X60,desky 60 × 40 cm s vazbou
0, 0, 0, 0.3, 0.4
90, 0, 0, -0.4, 0.3, 0.4, -0.4
*DLAZBA-NEPRAVIDELNA,desky rùzných rozmìrù
0, 0, 0, 0, 1.2
0, 0, 0.6, 0, 1.2, 0.6, -0.6
90, 0.6, 0, 0, 1.2
0, 0.6, 0.3999996, 0, 1.2, 0.6, -0.6
90, 0.9, 0.3999996, 0, 1.2, 0.8000004, -0.3999996
90, 0, 0, 0, 1.2
0, 0.6, 0.9, 0, 1.2, 0.3, -0.9
