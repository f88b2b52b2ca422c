; Florvane: šrafy kategorie Ostatní
; délky v jednotkách 0.5 m
*NASYP,násyp, støídavì dlouhé a krátké èárky
0, 0, 0, 0, 4
90, 0, 0, 0, 0.8, 1.6, -2.4
90, 0.4, 0, 0, 0.8, 0.8, -3.2
*ZARUST,zarùstající plocha
0, 0, 0, 0.3, 0.4, 0, -0.6
0, 0.3, 0.16, 0.3, 0.4, 0, -0.6
45, 0, 0, 0, 1, 0.2, -1.2
