; Florvane: šrafy kategorie Sklo
; délky v jednotkách 0.5 m
*SKLO-FASADA,prosklená fasáda
0, 0, 0, 0, 6
90, 0, 0, 0, 3
45, 0.6, 2.4, -2.1213203, 2.1213203, 1.4142136, -7.0710678
45, 1.1, 2.4, -2.1213203, 2.1213203, 1.4142136, -7.0710678
