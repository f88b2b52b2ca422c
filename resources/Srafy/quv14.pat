; Florvane: šrafy kategorie Døevo
; délky v jednotkách m
*TERASA-PRKNA,terasová prkna 145 mm, spára 5 mm
0, 0, 0, 0, 0.15
0, 0, 0.005, 0, 0.15
90, 0, 0, -0.45, 0.3, 0.15, -1.05
*TERASA-DIAGONALNE,terasová prkna šikmo
45, 0, 0, 0.45, 0.15
135, 0, 0, -0.15, 0.45, 0.15, -0.45
