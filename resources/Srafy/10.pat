; Florvane: šrafy kategorie Pravoúhlé møížky
; délky v jednotkách dm
*MRIZKA-10,pravoúhlá møížka 10 cm
0, 0, 0, 0, 1
90, 0, 0, 0, 1
*MRIZKA-20,pravoúhlá møížka 20 cm
0, 0, 0, 0, 2
90, 0, 0, 0, 2
*MRIZKA-DVOJITA,møížka ze zdvojených èar
0, 0, 0, 0, 3
90, 0, 0, 0, 3
0, 0, 0.3, 0, 3
90, 0.3, 0, 0, 3
*MRIZKA-CARKOVANA,èárkovaná møížka
0, 0, 0, 0, 2, 1.4, -0.6
90, 0, 0, 0, 2, 1.4, -0.6
*MRIZKA-OBDELNIKY,obdélníková møížka 30 × 10 cm
0, 0, 0, 0, 1
90, 0, 0, 0, 3
