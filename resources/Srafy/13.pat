; Florvane: šrafy kategorie Støešní krytina
; délky v jednotkách mm
*TASKY-BOBROVKY,bobrovky, šupinové krytí
0, 0, 0, 90, 150
90, 0, 0, -150, 90, 60, -240
45, 0, 60, 169.7056275, 42.4264069, 127.2792206, -509.1168825
135, 180, 60, -169.7056275, 42.4264069, 127.2792206, -509.1168825
*TASKY-DRAZKOVE,drážkové tašky
0, 0, 0, 0, 330
90, 0, 0, 0, 200
90, 30, 0, 0, 200
*BRIDLICE,bøidlice, kosoètvercové krytí
45, 0, 0, 0, 200
135, 0, 0, 0, 200
*PLECH-FALCOVANY,falcovaný plech
90, 0, 0, 0, 600
90, 20, 0, 0, 600
*SINDEL,šindel
0, 0, 0, 83.3333333, 100
90, 0, 0, -100, 83.3333333, 100, -200
