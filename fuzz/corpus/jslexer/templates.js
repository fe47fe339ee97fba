t = `a ${b + `c ${d}`} e`; r = x / 2 / y; s = /[/]\//g; "open
