; Florvane: šrafy kategorie Ètvereèky a pruhy
; délky v jednotkách dm
*CTVERECKY,malé ètvereèky s mezerou
0, 0.2, 0.2, 0, 1, 0.6, -0.4
90, 0.8, 0.2, 0, 1, 0.6, -0.4
180, 0.8, 0.8, 0, 1, 0.6, -0.4
270, 0.2, 0.8, 0, 1, 0.6, -0.4
*PRUHY,pruhy ze dvou èar
0, 0, 0, 0, 2
0, 0, 0.4, 0, 2
*PRUHY-SIKME,šikmé pruhy ze tøí èar
45, 0, 0, 0, 3
45, 0, 0.3, 0, 3
45, 0, 0.6, 0, 3
*CTVERCE-STRIDAVE,ètverce posunuté o polovinu
0, 0, 0, 1, 2
90, 0, 0, -2, 1, 2, -2
