; Florvane: šrafy kategorie Beton a zdivo
; délky v jednotkách 0.25 m
*BETON-PREFABRIKAT,betonové panely
0, 0, 0, 0, 6
90, 0, 0, 0, 12
0, 0, 3, 0, 6, 0.4, -0.8
*ZDIVO-KAMENNE,kamenné zdivo v øezu
45, 0, 0, 0, 0.8
135, 0, 0, 0, 0.8, 0.4, -1.2
