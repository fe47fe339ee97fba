
// the line's own comment
var re = /<\/?p[^>]*>/gi, n = 0x1F + 1.5e3 / 2;
function f(a) { return a < 2 ? `t ${a + 1} end` : 'x\'y'; }
/* open
   comment */ if (typeof n === "number") n++;
