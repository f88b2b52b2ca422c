; Florvane: šrafy kategorie Døevo
; délky v jednotkách cm
*DREVO-VLAKNA,døevo podélnì, léta
0, 0, 0, 0, 9, 60, -5, 25, -10
0, 20, 3, 0, 9, 35, -15, 50, -5
0, 50, 6, 0, 9, 20, -30, 45, -10
*PRKNA,prkna 12 cm, spoje vystøídané
0, 0, 0, 40, 12
90, 0, 0, -12, 40, 12, -24
*DREVO-PRICNE,døevo v pøíèném øezu
45, 0, 0, 0, 10
135, 0, 0, 0, 30, 12, -10
